#pragma once

#include "design/Color.h"

#include <QWidget>

namespace pelko::design {

// Where a confided item comes from, as a 34-point rounded square: a light bulb for an idea, the
// mark of a well-known site (video, photo network, code hosting), "PDF", or the first letter of
// the site's host on blue.
class SourceBadge final : public QWidget {
    Q_OBJECT

public:
    enum class Kind { idea, video, photo, code, pdf, web, file };

    explicit SourceBadge(QWidget *parent = nullptr);

    void setBadge(Kind kind, const QString &label);
    Kind kind() const { return m_kind; }
    // The text drawn ("" for the idea's symbol).
    QString label() const { return m_label; }

    // The glyph and backdrop colours of a kind.
    static DynamicColor glyphColor(Kind kind);
    static DynamicColor backdrop(Kind kind);
    // The text of a note that warns (a site that cannot be read without an account) and its fill.
    static const DynamicColor &warningText();
    static const DynamicColor &warningFill();

    QSize sizeHint() const override { return {34, 34}; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    Kind m_kind = Kind::web;
    QString m_label;
};

} // namespace pelko::design
