// A fixed-size array indexed from 1, as the questionnaire counts its questions and types.
#pragma once

#include <array>
#include <cstddef>

template <class T, int N> class OneBased {
public:
    T& operator[](int index) { return items_.at(static_cast<std::size_t>(index - 1)); }
    const T& operator[](int index) const { return items_.at(static_cast<std::size_t>(index - 1)); }

    auto begin() { return items_.begin(); }
    auto end() { return items_.end(); }
    auto begin() const { return items_.begin(); }
    auto end() const { return items_.end(); }

    bool operator==(const OneBased&) const = default;

private:
    std::array<T, N> items_{};
};
