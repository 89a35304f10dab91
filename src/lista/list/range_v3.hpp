// SPDX-License-Identifier: MIT
#pragma once

/// \file
/// values() as range-v3 sees it: a borrowed view, as the standard library
/// sees it. range-v3 does not read the standard's enable_view, so without
/// this header `values(list) | ranges::views::drop(1)` does not compile
/// (a view held in a variable still pipes). Include it where range-v3 and
/// lista meet; it needs range-v3's headers, and nothing of lista needs it.

#include <range/v3/range/concepts.hpp>

#include <lista/list/values.hpp>

// The API reference leaves these to the prose above.
/// \cond
namespace ranges {
template <typename Value>
inline constexpr bool enable_view<lista::ValueView<Value>> = true;
template <typename Value>
inline constexpr bool enable_borrowed_range<lista::ValueView<Value>> = true;
}  // namespace ranges
/// \endcond
