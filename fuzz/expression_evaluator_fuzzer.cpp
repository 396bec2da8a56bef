// Feeds arbitrary text to the evaluator. Any failure must be a QXException; a value must be
// not-a-number or read back to itself from its own description.
#include "numbers/expression_evaluator.h"
#include "numbers/qx_exception.h"

#include <QString>

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data),
                                           static_cast<qsizetype>(size));
    try {
        const QXDecimalNumber value = QXExpressionEvaluator::evaluateExpression(text);
        if (!value.isNaN()
            && QXExpressionEvaluator::evaluateExpression(value.description()).compare(value) != 0)
            std::abort();
    } catch (const QXException&) {
        // a parse or arithmetic failure: expected for most inputs
    }
    return 0;
}
