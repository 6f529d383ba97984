// What an edit changed, carried into the record as it is held. An editor shows a record, the
// user changes some controls, and OK stores what every control shows. A control the user did
// not touch may still store something other than the held value: a list that cannot show the
// value, a text stored with other padding, a value derived again from an unchanged one. The
// editor therefore also stores once from the controls as they were first shown ("untouched");
// only the fields where the two stores differ are the user's change, and only they move.
#pragma once

#include <array>
#include <cstddef>
#include <tuple>

#include "codeplug/record_bytes.h"

namespace torvik {

template <class T>
void MergeChangedFields(const T& untouched, const T& edited, T& held);

namespace detail {

template <class T>
struct IsStdArray : std::false_type {};
template <class T, std::size_t N>
struct IsStdArray<std::array<T, N>> : std::true_type {};

}  // namespace detail

// Every field (down to the fields of nested records and the entries of arrays) that differs
// between `untouched` and `edited` takes its value from `edited`; every other field of `held`
// stays as it is, byte for byte.
template <class T>
void MergeChangedFields(const T& untouched, const T& edited, T& held) {
    if (untouched == edited) return;
    if constexpr (HasFieldList<T>) {
        std::apply(
            [&](const auto&... f) {
                (MergeChangedFields(untouched.*(f.member), edited.*(f.member), held.*(f.member)),
                 ...);
            },
            FieldsOf(&held));
    } else if constexpr (detail::IsStdArray<T>::value) {
        for (std::size_t i = 0; i < held.size(); ++i) {
            MergeChangedFields(untouched[i], edited[i], held[i]);
        }
    } else {
        held = edited;
    }
}

}  // namespace torvik
