#pragma once

#include "design/ActionButton.h"
#include "design/Metrics.h"
#include "design/Popover.h"
#include "design/Type.h"

#include <QPointer>
#include <QVariant>

namespace pelko::design {

// The look of a menu button: its label's text role, its height and the padding around the label
// and the chevron.
struct MenuStyle {
    TextStyle text = Type::body;
    int height = ControlHeight::regular;
    int padding = 10;
    qreal radius = Radius::control;

    // A choice of a settings row.
    static MenuStyle regular();
    // A smaller choice inside a line of a form (the project of a capture).
    static MenuStyle compact();
};

// A button that shows the current choice of a short list, on the quiet field fill with a
// hairline border and a chevron; a click, Space, Return or Alt+Down opens the list below it, in
// the window, with a check before the current choice. In the list Up/Down move, Return or Space
// chooses and Escape closes; on the closed button Up/Down step through the choices as a person
// expects from a choice list. `activated` says the person's choice; setCurrentIndex() tells
// nobody but `currentIndexChanged`. Assistive tools see a combo box named by its accessible name
// whose value is the current choice.
class MenuButton final : public ActionButton {
    Q_OBJECT
public:
    MenuButton(const Environment &env, const MenuStyle &style = MenuStyle::regular(), QWidget *parent = nullptr);

    void addItem(const QString &text, const QVariant &data = {});
    void clear();
    int count() const { return int(m_items.size()); }
    QString itemText(int index) const;
    QVariant itemData(int index) const;
    int findData(const QVariant &data) const;

    int currentIndex() const { return m_current; }
    QString currentText() const { return itemText(m_current); }
    QVariant currentData() const { return itemData(m_current); }
    // Shows `index` as the choice (out of range: none), without telling `activated`.
    void setCurrentIndex(int index);

    // Opens the list (as a click does) and returns it; the list that is open now, if any.
    Popover *openMenu();
    Popover *menu() const { return m_menu; }
    // The rows of the open list, in order.
    QList<QAbstractButton *> menuRows() const;

    const MenuStyle &style() const { return m_style; }
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

signals:
    // The person chose the item at `index` (even the one already chosen).
    void activated(int index);
    void currentIndexChanged(int index);

protected:
    void paintContent(QPainter &painter, const QRectF &rect) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void choose(int index);

    struct Item {
        QString text;
        QVariant data;
    };
    MenuStyle m_style;
    QList<Item> m_items;
    int m_current = -1;
    QPointer<Popover> m_menu;
};

} // namespace pelko::design
