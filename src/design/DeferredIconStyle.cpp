#include "design/DeferredIconStyle.h"

#include <QIconEngine>
#include <QPainter>
#include <QPointer>
#include <QStyleOption>

#include <optional>

namespace pelko::design {

namespace {

// A standard icon of `style` made on its first use, in the layout direction it was asked in.
class DeferredStandardIcon final : public QIconEngine {
public:
    DeferredStandardIcon(const QStyle *style, QStyle::StandardPixmap which,
                         std::optional<Qt::LayoutDirection> direction)
        : m_style(style), m_which(which), m_direction(direction)
    {}

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override
    {
        icon().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        return icon().pixmap(size, mode, state);
    }
    QPixmap scaledPixmap(const QSize &size, QIcon::Mode mode, QIcon::State state, qreal scale) override
    {
        // `size` is in device pixels here; the icon takes logical ones and the ratio.
        return icon().pixmap(QSizeF(size / scale).toSize(), scale, mode, state);
    }
    QSize actualSize(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        return icon().actualSize(size, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override
    {
        return icon().availableSizes(mode, state);
    }
    // Known without reading it: the style has a picture for each of the icons it defers.
    bool isNull() override { return false; }
    QString key() const override { return QStringLiteral("pelko.deferredStandardIcon"); }
    QIconEngine *clone() const override
    {
        auto *copy = new DeferredStandardIcon(m_style, m_which, m_direction);
        copy->m_icon = m_icon;
        return copy;
    }

private:
    QIcon &icon()
    {
        if (!m_icon && m_style) {
            std::optional<QStyleOption> option;
            if (m_direction) {
                option.emplace();
                option->direction = *m_direction;
            }
            m_icon = m_style->standardIcon(m_which, option ? &*option : nullptr);
        }
        if (!m_icon)
            m_icon = QIcon();
        return *m_icon;
    }

    QPointer<const QStyle> m_style;
    QStyle::StandardPixmap m_which;
    std::optional<Qt::LayoutDirection> m_direction;
    std::optional<QIcon> m_icon;
};

} // namespace

DeferredIconStyle::DeferredIconStyle() : QProxyStyle() {}

bool DeferredIconStyle::defers(StandardPixmap standardIcon)
{
    return standardIcon == SP_ToolBarHorizontalExtensionButton || standardIcon == SP_ToolBarVerticalExtensionButton;
}

QIcon DeferredIconStyle::standardIcon(StandardPixmap standardIcon, const QStyleOption *option,
                                      const QWidget *widget) const
{
    if (!defers(standardIcon))
        return QProxyStyle::standardIcon(standardIcon, option, widget);
    // The base style reads the direction from the option, else from the application when drawn.
    return QIcon(
        new DeferredStandardIcon(baseStyle(), standardIcon, option ? std::optional(option->direction) : std::nullopt));
}

} // namespace pelko::design
