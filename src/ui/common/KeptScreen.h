#pragma once

namespace pelko::ui::common {

// A screen the main window keeps alive, hidden while another section shows, whose work waits
// while it is hidden: a change it would show only marks it behind. When its section is chosen
// again, the main window asks it to catch up ahead, on a turn of its own during the fade of the
// change, so that the swap only shows it.
class KeptScreen {
public:
    virtual void catchUpAhead() = 0;

protected:
    KeptScreen() = default;
    KeptScreen(const KeptScreen &) = default;
    KeptScreen &operator=(const KeptScreen &) = default;
    ~KeptScreen() = default;
};

} // namespace pelko::ui::common
