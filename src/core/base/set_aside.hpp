// A temporary change to a variable that undoes itself at the end of the scope.
#pragma once

#include <type_traits>
#include <utility>

namespace vesk {

template <typename T>
class [[nodiscard]] SetAside {
public:
    explicit SetAside(T& variable, std::type_identity_t<T> meanwhile = {})
        : variable_{variable}, kept_{std::exchange(variable, std::move(meanwhile))}
    {}
    SetAside(const SetAside&) = delete;
    SetAside& operator=(const SetAside&) = delete;
    ~SetAside() { variable_ = std::move(kept_); }

private:
    T& variable_;
    T kept_;
};

} // namespace vesk
