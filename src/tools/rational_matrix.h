// SPDX-FileCopyrightText: 2026 The Quellivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <gmpxx.h>

#include <vector>

// Exact linear algebra over the rationals (GMP's big integers beneath), for problems small
// enough to eliminate directly: a chemical equation's element matrix.
namespace rational_matrix {

using Vector = std::vector<mpq_class>;
using Matrix = std::vector<Vector>;  // rows of equal length

// A basis of the null space {x : A x = 0}, one vector per free column of A's reduced row
// echelon form (that column's entry 1, the other free columns' 0). columns is A's width, needed
// when A has no rows.
std::vector<Vector> nullSpace(const Matrix& a, std::size_t columns);

// The rank of the vectors taken as rows.
std::size_t rank(const std::vector<Vector>& rows);

// The smallest whole multiple of v with coprime entries, sign kept.
std::vector<mpz_class> smallestWholeMultiple(const Vector& v);

}  // namespace rational_matrix
