// SPDX-FileCopyrightText: 2026 The Quellivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Real powers, square roots, logarithms and exponentials of decimal numbers.
//
// Each is computed by MPFR in binary with 256 bits (about 77 decimal digits), from operands read
// in at that precision; its 60 leading decimal digits are then rounded once to 38. The error
// before that rounding lies far below a unit of the 60th digit, so the result is within one unit
// of its 38th digit (and correctly rounded unless the exact value lies within a hair of a half).
#include "numbers/decimal_number.h"

#include "numbers/qx_exception.h"

#include <QCoreApplication>

#include <mpfr.h>

#include <array>

namespace {

constexpr mpfr_prec_t kPrecision = 256;
constexpr int kResultDigits = 60;

// A function outside its domain: the message is translated, then the operand put in.
[[noreturn]] void raiseDomainError(const char* message, const QString& operand)
{
    throw QXException(QString::fromLatin1(QXInvalidArgumentException),
                      QCoreApplication::translate("QXDecimalNumber", message).arg(operand));
}

// MPFR keeps the constants it has worked out (pi, log 2) in caches of the thread, which makes
// the next logarithm much cheaper; they are freed when the thread ends, so that no thread leaves
// memory behind.
void releaseCachesAtThreadExit()
{
    struct CacheRelease {
        CacheRelease() = default;
        CacheRelease(const CacheRelease&) = delete;
        CacheRelease& operator=(const CacheRelease&) = delete;
        ~CacheRelease() { mpfr_free_cache2(MPFR_FREE_LOCAL_CACHE); }
    };
    thread_local const CacheRelease release;
}

// An MPFR number at the working precision, with the thread's exception flags cleared.
class Real {
public:
    Real()
    {
        releaseCachesAtThreadExit();
        mpfr_init2(m_value, kPrecision);
        mpfr_clear_flags();
    }
    explicit Real(const QXDecimalNumber& number) : Real()
    {
        char text[QXDecimalNumber::descriptionCapacity + 1];
        text[number.writeDescription(text)] = '\0';
        mpfr_set_str(m_value, text, 10, MPFR_RNDN);
    }
    ~Real() { mpfr_clear(m_value); }
    Real(const Real&) = delete;
    Real& operator=(const Real&) = delete;

    mpfr_ptr get() { return m_value; }

    // The value rounded once to a decimal number; a result beyond MPFR's own range over- or
    // underflows like any decimal result.
    QXDecimalNumber decimal() const
    {
        if (mpfr_zero_p(m_value) && !mpfr_underflow_p())
            return {};
        if (mpfr_overflow_p() || mpfr_inf_p(m_value))
            raiseArithmeticOverflow();
        if (mpfr_underflow_p())
            raiseArithmeticUnderflow();
        std::array<char, kResultDigits + 8> digits{};
        mpfr_exp_t exponent = 0;
        mpfr_get_str(digits.data(), &exponent, 10, kResultDigits, m_value, MPFR_RNDN);
        const bool negative = digits[0] == '-';
        const char* const first = digits.data() + (negative ? 1 : 0);
        // 0.d1 d2 ... d60 times 10^exponent.
        return QXDecimalNumber::decimalNumberWithNumeral(first, first + kResultDigits,
                                                         static_cast<std::int64_t>(exponent) - kResultDigits)
            .negatedIf(negative);
    }

private:
    mpfr_t m_value;
};

QXDecimalNumber applied(const QXDecimalNumber& x, int (*function)(mpfr_ptr, mpfr_srcptr, mpfr_rnd_t))
{
    Real operand(x);
    Real result;
    function(result.get(), operand.get(), MPFR_RNDN);
    return result.decimal();
}

}  // namespace

bool QXDecimalNumber::isIntegral() const
{
    // The canonical form has no trailing zero, so a negative exponent leaves a fraction.
    return !m_isNaN && (m_exponent >= 0 || m_mantissa == 0);
}

QXDecimalNumber QXDecimalNumber::raisingToRealPower(const QXDecimalNumber& power) const
{
    if (m_isNaN || power.m_isNaN)
        return notANumber();
    if (power.isIntegral())
        return raisingToSignedIntegralPower(power);
    if (m_isNegative)
        raiseDomainError(QT_TRANSLATE_NOOP("QXDecimalNumber", "a negative number has no real power %1"), power.description());
    if (isZero())
        return power.m_isNegative ? one().dividingBy(*this) : QXDecimalNumber();
    Real base(*this);
    Real exponent(power);
    Real result;
    mpfr_pow(result.get(), base.get(), exponent.get(), MPFR_RNDN);
    return result.decimal();
}

QXDecimalNumber QXDecimalNumber::squareRoot() const
{
    if (m_isNegative)
        raiseDomainError(QT_TRANSLATE_NOOP("QXDecimalNumber", "a negative number has no real square root: sqrt(%1)"), description());
    return m_isNaN ? *this : applied(*this, mpfr_sqrt);
}

QXDecimalNumber QXDecimalNumber::naturalLogarithm() const
{
    if (m_isNegative || isZero())
        raiseDomainError(QT_TRANSLATE_NOOP("QXDecimalNumber", "a logarithm needs a number above 0: ln(%1)"), description());
    return m_isNaN ? *this : applied(*this, mpfr_log);
}

QXDecimalNumber QXDecimalNumber::commonLogarithm() const
{
    if (m_isNegative || isZero())
        raiseDomainError(QT_TRANSLATE_NOOP("QXDecimalNumber", "a logarithm needs a number above 0: log(%1)"), description());
    return m_isNaN ? *this : applied(*this, mpfr_log10);
}

QXDecimalNumber QXDecimalNumber::exponential() const
{
    return m_isNaN ? *this : applied(*this, mpfr_exp);
}

QXDecimalNumber QXDecimalNumber::pi()
{
    Real result;
    mpfr_const_pi(result.get(), MPFR_RNDN);
    return result.decimal();
}
