#pragma once

#include <QLayout>
#include <QList>

namespace pelko::design {

// Lays its items out left to right in lines (chips, tags, small buttons): an item that does not
// fit on the current line starts the next one; items sit centred vertically in their line, which
// is as high as its tallest item. Hidden widgets take no room. Right-to-left widgets flow from
// the right.
//
// With wrapping off, every item stays on one line: when their preferred widths do not fit, the
// widest are narrowed first, evenly, never below their minimum width (a chip then elides its
// text). The layout answers heightForWidth, so a parent layout gives it the height it needs at
// the width it gets.
class FlowLayout : public QLayout {
public:
    static constexpr int defaultSpacing = 6;

    explicit FlowLayout(QWidget *parent = nullptr);
    ~FlowLayout() override;

    void setHorizontalSpacing(int spacing);
    int horizontalSpacing() const { return m_horizontalSpacing; }
    void setVerticalSpacing(int spacing);
    int verticalSpacing() const { return m_verticalSpacing; }
    // Sets both spacings.
    void setSpacing(int spacing) override;
    int spacing() const override { return m_horizontalSpacing; }

    void setWrapping(bool wrapping);
    bool wraps() const { return m_wrapping; }

    // Where the lines sit across the width: Qt::AlignLeft (default), Qt::AlignHCenter or
    // Qt::AlignRight (leading, centre, trailing in right-to-left).
    void setLineAlignment(Qt::Alignment alignment);
    Qt::Alignment lineAlignment() const { return m_lineAlignment; }

    void addItem(QLayoutItem *item) override;
    int count() const override;
    QLayoutItem *itemAt(int index) const override;
    QLayoutItem *takeAt(int index) override;

    Qt::Orientations expandingDirections() const override;
    bool hasHeightForWidth() const override;
    int heightForWidth(int width) const override;
    QSize minimumSize() const override;
    QSize sizeHint() const override;
    void setGeometry(const QRect &rect) override;

private:
    // The size of all items on one line: at their minimum widths (side by side, or the widest
    // alone when the flow wraps) or at their preferred widths.
    QSize span(bool minimum) const;
    // Places the items in `rect` (only measures when `apply` is false) and returns the height used.
    int arrange(const QRect &rect, bool apply) const;

    QList<QLayoutItem *> m_items;
    int m_horizontalSpacing = defaultSpacing;
    int m_verticalSpacing = defaultSpacing;
    bool m_wrapping = true;
    Qt::Alignment m_lineAlignment = Qt::AlignLeft;
};

} // namespace pelko::design
