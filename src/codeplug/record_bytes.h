// The data-file form of records: fields in declaration order, nothing between them, 16-bit
// integers little-endian, single bytes as they are, fixed-width text as its N bytes, arrays
// and nested records element by element.
//
// A record type takes part by offering its field list through an ADL-visible function
//     constexpr const auto& FieldsOf(const MyRecord*) { return kMyRecordFields; }
// A field of a type with its own byte form (a big-endian pair, say) adds overloads of
// WriteValue / ReadValue / SerializedSizeOf for that type in namespace torvik.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>
#include <stdexcept>
#include <tuple>
#include <type_traits>
#include <vector>

#include "codeplug/fixed_text.h"

namespace torvik {

// Input that ends before the record does.
class ShortInputError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

class ByteWriter {
  public:
    explicit ByteWriter(std::vector<std::uint8_t>& out) : out_(out) {}
    void byte(std::uint8_t b) { out_.push_back(b); }
    void bytes(std::span<const std::uint8_t> run) {
        out_.insert(out_.end(), run.begin(), run.end());
    }

  private:
    std::vector<std::uint8_t>& out_;
};

template <class T>
void ReadFromBytes(std::span<const std::uint8_t> in, T& value);

// Reads a record's fields in order. Only ReadFromBytes makes one, after checking once that
// the input holds the whole record, so no field read checks the length again: a data file
// holds thousands of fields.
class ByteReader {
  public:
    std::uint8_t byte() { return in_[pos_++]; }
    std::span<const std::uint8_t> take(std::size_t count) {
        const std::span<const std::uint8_t> run = in_.subspan(pos_, count);
        pos_ += count;
        return run;
    }

  private:
    explicit ByteReader(std::span<const std::uint8_t> in) : in_(in) {}
    template <class T>
    friend void ReadFromBytes(std::span<const std::uint8_t> in, T& value);

    std::span<const std::uint8_t> in_;
    std::size_t pos_ = 0;
};

template <class T>
concept HasFieldList = requires(const T* p) {
    FieldsOf(p);
};

// --- sizes ---------------------------------------------------------------------------------

constexpr std::size_t SerializedSizeOf(const std::int16_t*) {
    return 2;
}
constexpr std::size_t SerializedSizeOf(const std::uint8_t*) {
    return 1;
}
template <std::size_t N>
constexpr std::size_t SerializedSizeOf(const FixedText<N>*) {
    return N;
}
template <class T, std::size_t N>
constexpr std::size_t SerializedSizeOf(const std::array<T, N>*) {
    return N * SerializedSizeOf(static_cast<const T*>(nullptr));
}
template <HasFieldList R>
constexpr std::size_t SerializedSizeOf(const R* p) {
    return std::apply(
        [](const auto&... f) {
            return (std::size_t{0} + ... +
                    SerializedSizeOf(
                        static_cast<
                            const std::remove_cvref_t<decltype(std::declval<R>().*(f.member))>*>(
                            nullptr)));
        },
        FieldsOf(p));
}

// The byte count of T's data-file form, usable in static_assert.
template <class T>
constexpr std::size_t SerializedSize = SerializedSizeOf(static_cast<const T*>(nullptr));

// --- writing -------------------------------------------------------------------------------

inline void WriteValue(ByteWriter& w, std::int16_t v) {
    const auto u = static_cast<std::uint16_t>(v);
    w.byte(static_cast<std::uint8_t>(u & 0xFF));
    w.byte(static_cast<std::uint8_t>(u >> 8));
}
inline void WriteValue(ByteWriter& w, std::uint8_t v) {
    w.byte(v);
}
template <std::size_t N>
void WriteValue(ByteWriter& w, const FixedText<N>& t) {
    for (char c : t.bytes) w.byte(static_cast<std::uint8_t>(c));
}
template <class T, std::size_t N>
void WriteValue(ByteWriter& w, const std::array<T, N>& a) {
    for (const T& e : a) WriteValue(w, e);
}
template <HasFieldList R>
void WriteValue(ByteWriter& w, const R& r) {
    std::apply([&](const auto&... f) { (WriteValue(w, r.*(f.member)), ...); }, FieldsOf(&r));
}

// --- reading -------------------------------------------------------------------------------

inline void ReadValue(ByteReader& r, std::int16_t& v) {
    const std::span<const std::uint8_t> b = r.take(2);
    v = static_cast<std::int16_t>(b[0] | (b[1] << 8));
}
inline void ReadValue(ByteReader& r, std::uint8_t& v) {
    v = r.byte();
}
template <std::size_t N>
void ReadValue(ByteReader& r, FixedText<N>& t) {
    const std::span<const std::uint8_t> b = r.take(N);
    std::memcpy(t.bytes.data(), b.data(), N);
}
template <class T, std::size_t N>
void ReadValue(ByteReader& r, std::array<T, N>& a) {
    for (T& e : a) ReadValue(r, e);
}
template <HasFieldList R>
void ReadValue(ByteReader& r, R& rec) {
    std::apply([&](const auto&... f) { (ReadValue(r, rec.*(f.member)), ...); }, FieldsOf(&rec));
}

// A whole record as bytes, and back. FromBytes throws ShortInputError on short input.
template <class T>
std::vector<std::uint8_t> ToBytes(const T& value) {
    std::vector<std::uint8_t> out;
    out.reserve(SerializedSize<T>);
    ByteWriter w(out);
    WriteValue(w, value);
    return out;
}

// Reads every field of `value` over what it held, with no new value made and copied: a file
// read fills its records in place. Input shorter than the record throws ShortInputError
// before any field is read.
template <class T>
void ReadFromBytes(std::span<const std::uint8_t> in, T& value) {
    if (in.size() < SerializedSize<T>) throw ShortInputError("record data ends early");
    ByteReader r(in);
    ReadValue(r, value);
}

template <class T>
T FromBytes(std::span<const std::uint8_t> in) {
    T value{};
    ReadFromBytes(in, value);
    return value;
}

}  // namespace torvik
