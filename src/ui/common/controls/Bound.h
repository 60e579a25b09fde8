#pragma once

#include <functional>

namespace pelko::ui::common {

// A value that belongs to the host of an editor: the editor reads it through `get` and writes
// the whole new value through `set`. The settings, or a step's own state, stand behind it.
template <typename T>
struct Bound {
    std::function<T()> get;
    std::function<void(const T &)> set;

    T operator()() const { return get(); }
    // Reads, changes and writes back in one go.
    template <typename Change>
    void edit(Change &&change) const
    {
        T value = get();
        change(value);
        set(value);
    }
};

} // namespace pelko::ui::common
