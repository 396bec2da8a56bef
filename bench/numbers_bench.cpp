// SPDX-FileCopyrightText: 2026 The Quellivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Speed of the arithmetic behind every field and conversion: evaluation per expression shape,
// 38-digit decimal multiplication and division, and one conversion through a format. The
// command line's speed, file to file, is measured by eval_cli_vs_cpython.sh beside CPython's.
#include "numbers/calculator.h"
#include "numbers/conversion_tables.h"
#include "numbers/decimal_number.h"
#include "numbers/expression_evaluator.h"
#include "numbers/qx_exception.h"

#include <QVariantMap>

#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace {

void evaluate(benchmark::State& state, const QString& expression)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(QXExpressionEvaluator::evaluateExpression(expression));
}

// The same text read as ASCII bytes, as quellivar-calc reads its lines.
void evaluateAscii(benchmark::State& state, std::string_view expression)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(QXExpressionEvaluator::evaluateAsciiExpression(expression));
}

// One benchmark per expression shape, each over UTF-16 (fields) and bytes (the command line).
void BM_ShapeSumProductPowerQuotient(benchmark::State& state)
{
    evaluate(state, QStringLiteral("(1234.5+678.25)*91.5^2/37"));
}
BENCHMARK(BM_ShapeSumProductPowerQuotient);

void BM_ShapeSumProductPowerQuotientBytes(benchmark::State& state)
{
    evaluateAscii(state, "(1234.5+678.25)*91.5^2/37");
}
BENCHMARK(BM_ShapeSumProductPowerQuotientBytes);

// The same shape over many different numerals of 1 to 8 digits, half with a fraction, as the
// command line's benchmark input has them: unlike one text read again and again, their random
// lengths are not learnt by the branch predictor. It learns a few thousand lines read over and
// over (4096 of them once took 119 ns a line where 65536 took 134), so there are 65536.
std::vector<std::string> variedLines()
{
    std::uint64_t seed = 11;
    const auto next = [&seed](std::uint64_t bound) {
        seed = seed * 6364136223846793005ULL + 1442695040888963407ULL;
        return (seed >> 33) % bound;
    };
    const auto numeral = [&] {
        std::string text = std::to_string(1 + next(100'000'000 / (std::uint64_t{1} << (3 * next(8)))));
        if (next(2) == 0)
            text += '.' + std::to_string(next(10'000));
        return text;
    };
    std::vector<std::string> lines(1 << 16);
    for (std::string& line : lines)
        line = '(' + numeral() + '+' + numeral() + ")*" + numeral() + "^2/" + numeral();
    return lines;
}

void BM_ShapeSumProductPowerQuotientVariedBytes(benchmark::State& state)
{
    const std::vector<std::string> lines = variedLines();
    std::size_t index = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(QXExpressionEvaluator::evaluateAsciiExpression(lines[index]));
        index = (index + 1) % lines.size();
    }
}
BENCHMARK(BM_ShapeSumProductPowerQuotientVariedBytes);

// The same lines as the command line holds them: one after another in one buffer, each
// followed by its line break and the next lines.
void BM_ShapeSumProductPowerQuotientVariedLines(benchmark::State& state)
{
    std::string buffer;
    std::vector<std::size_t> starts;
    for (const std::string& line : variedLines()) {
        starts.push_back(buffer.size());
        buffer += line + '\n';
    }
    buffer.append(QXExpressionEvaluator::asciiPadding, '\0');
    std::size_t index = 0;
    for (auto _ : state) {
        const std::size_t start = starts[index];
        const std::size_t length = buffer.find('\n', start) - start;
        benchmark::DoNotOptimize(
            QXExpressionEvaluator::evaluatePaddedAsciiExpression(std::string_view(buffer).substr(start, length)));
        index = (index + 1) % starts.size();
    }
}
BENCHMARK(BM_ShapeSumProductPowerQuotientVariedLines);

void BM_ShapeLongNumerals(benchmark::State& state)
{
    evaluateAscii(state, "123456789012345678901234567890.12345678*0.98765432109876543210987654321098765432");
}
BENCHMARK(BM_ShapeLongNumerals);

void BM_ShapeDivisionByLongDivisor(benchmark::State& state)
{
    evaluateAscii(state, "2/3.1415926535897932384626433832795028842");
}
BENCHMARK(BM_ShapeDivisionByLongDivisor);

void BM_ShapeDeepNesting(benchmark::State& state)
{
    const std::string text = std::string(100, '(') + "1.5" + std::string(100, ')');
    evaluateAscii(state, text);
}
BENCHMARK(BM_ShapeDeepNesting);

void BM_ShapeHugePower(benchmark::State& state)
{
    evaluateAscii(state, "0.99999999999999999999999999999999999999^99999999999999999999999999999999999999");
}
BENCHMARK(BM_ShapeHugePower);

void BM_ShapeNegativePower(benchmark::State& state)
{
    evaluateAscii(state, "7^-20");
}
BENCHMARK(BM_ShapeNegativePower);

void BM_ShapeParseFailure(benchmark::State& state)
{
    for (auto _ : state) {
        try {
            QXExpressionEvaluator::evaluateAsciiExpression("2*(3+4");
        } catch (const QXException& failure) {
            benchmark::DoNotOptimize(failure.reason());
        }
    }
}
BENCHMARK(BM_ShapeParseFailure);

void BM_DescriptionOf38Digits(benchmark::State& state)
{
    const QXDecimalNumber value = QXExpressionEvaluator::evaluateAsciiExpression("1/3");
    char buffer[QXDecimalNumber::descriptionCapacity];
    for (auto _ : state)
        benchmark::DoNotOptimize(value.writeDescription(buffer));
}
BENCHMARK(BM_DescriptionOf38Digits);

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
        benchmark::DoNotOptimize(QXCalculator::convertFromScaleCategory(value, scale, category, tables));
        value += 0.001;
    }
}
BENCHMARK(BM_ConvertThroughFormat);

}  // namespace

BENCHMARK_MAIN();
