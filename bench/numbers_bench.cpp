// Speed of the arithmetic behind every field and conversion: evaluation, 38-digit decimal
// multiplication and division, and one conversion through a format.
#include "numbers/conversion_tables.h"
#include "numbers/decimal_number.h"
#include "numbers/expression_evaluator.h"

#include <QVariantMap>

#include <benchmark/benchmark.h>

namespace {

void evaluate(benchmark::State& state, const QString& expression)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(QXExpressionEvaluator::evaluateExpression(expression));
}

void BM_EvaluateProduct(benchmark::State& state)
{
    evaluate(state, QStringLiteral("101.3*2"));
}
BENCHMARK(BM_EvaluateProduct);

void BM_EvaluateMixed(benchmark::State& state)
{
    evaluate(state, QStringLiteral("(1+2)*3^2/4"));
}
BENCHMARK(BM_EvaluateMixed);

void BM_EvaluateLongSum(benchmark::State& state)
{
    // 29 tokens: 15 numbers and 14 operators
    evaluate(state, QStringLiteral("1.5+2.25+3+4.125+5+6.5+7+8.75+9+10.5+11+12.25+13+14.5+15"));
}
BENCHMARK(BM_EvaluateLongSum);

const QXDecimalNumber k38DigitsA = QXDecimalNumber::decimalNumberWithString(
    u"12345678901234567890123456789012345678");
const QXDecimalNumber k38DigitsB = QXDecimalNumber::decimalNumberWithString(
    u"9.8765432109876543210987654321098765432");

void BM_DecimalMultiply38Digits(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(k38DigitsA.multiplyingBy(k38DigitsB));
}
BENCHMARK(BM_DecimalMultiply38Digits);

void BM_DecimalDivide38Digits(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(k38DigitsA.dividingBy(k38DigitsB));
}
BENCHMARK(BM_DecimalDivide38Digits);

void BM_DecimalAdd38Digits(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(k38DigitsA.adding(k38DigitsB));
}
BENCHMARK(BM_DecimalAdd38Digits);

void BM_ConvertThroughFormat(benchmark::State& state)
{
    const QVariantMap conversions{
        {QStringLiteral("Heat"),
         QVariantMap{{QStringLiteral("calories"),
                      QVariantList{QStringLiteral("%.17g*4.184"), QStringLiteral("%.17g/4.184")}}}}};
    const QXConversionTables tables(conversions, QVariant());
    const QString scale = QStringLiteral("calories");
    const QString category = QStringLiteral("Heat");
    double value = 1.0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(tables.convertFromScaleCategory(value, scale, category));
        value += 0.001;
    }
}
BENCHMARK(BM_ConvertThroughFormat);

}  // namespace

BENCHMARK_MAIN();
