// SPDX-FileCopyrightText: 2026 The Quellivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tools/rational_matrix.h"

namespace rational_matrix {

namespace {

// Reduces m in place to reduced row echelon form; returns the pivot column of each nonzero row.
std::vector<std::size_t> reduce(Matrix& m, std::size_t columns)
{
    std::vector<std::size_t> pivots;
    std::size_t row = 0;
    for (std::size_t column = 0; column < columns && row < m.size(); ++column) {
        std::size_t pivot = row;
        while (pivot < m.size() && m[pivot][column] == 0)
            ++pivot;
        if (pivot == m.size())
            continue;
        std::swap(m[row], m[pivot]);
        const mpq_class lead = m[row][column];
        for (auto& entry : m[row])
            entry /= lead;
        for (std::size_t other = 0; other < m.size(); ++other) {
            if (other == row || m[other][column] == 0)
                continue;
            const mpq_class factor = m[other][column];
            for (std::size_t k = column; k < columns; ++k)
                m[other][k] -= factor * m[row][k];
        }
        pivots.push_back(column);
        ++row;
    }
    return pivots;
}

}  // namespace

std::vector<Vector> nullSpace(const Matrix& a, std::size_t columns)
{
    Matrix m = a;
    const std::vector<std::size_t> pivots = reduce(m, columns);
    std::vector<bool> isPivot(columns, false);
    for (const std::size_t p : pivots)
        isPivot[p] = true;
    std::vector<Vector> basis;
    for (std::size_t free = 0; free < columns; ++free) {
        if (isPivot[free])
            continue;
        Vector v(columns, 0);
        v[free] = 1;
        for (std::size_t r = 0; r < pivots.size(); ++r)
            v[pivots[r]] = -m[r][free];
        basis.push_back(std::move(v));
    }
    return basis;
}

std::size_t rank(const std::vector<Vector>& rows)
{
    if (rows.empty())
        return 0;
    Matrix m = rows;
    return reduce(m, rows.front().size()).size();
}

std::vector<mpz_class> smallestWholeMultiple(const Vector& v)
{
    mpz_class denominators = 1;
    for (const auto& entry : v)
        mpz_lcm(denominators.get_mpz_t(), denominators.get_mpz_t(), entry.get_den_mpz_t());
    std::vector<mpz_class> whole;
    mpz_class divisor = 0;
    for (const auto& entry : v) {
        whole.push_back(entry.get_num() * (denominators / entry.get_den()));
        mpz_gcd(divisor.get_mpz_t(), divisor.get_mpz_t(), whole.back().get_mpz_t());
    }
    if (divisor > 1)
        for (auto& entry : whole)
            entry /= divisor;
    return whole;
}

}  // namespace rational_matrix
