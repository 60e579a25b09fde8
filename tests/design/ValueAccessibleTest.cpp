// The accessible value the design's number-holding widgets share (the slider, the time field, the
// radius target): what assistive tools read of a widget's number, and how setting it goes through
// the widget.

#include "design/ValueAccessible.h"

#include <QAccessible>
#include <QAccessibleValueInterface>
#include <QWidget>

#include <gtest/gtest.h>

#include <algorithm>

using namespace pelko::design;

namespace {

// A widget holding a number within bounds it may change, as the design's widgets do.
class Dial : public QWidget {
    Q_OBJECT
public:
    Dial()
    {
        installValueAccessible<Dial, describe>();
        setAccessibleName(QStringLiteral("Volume"));
    }
    int value() const { return m_value; }
    void setValue(int value)
    {
        value = std::clamp(value, m_minimum, m_maximum);
        if (value == m_value)
            return;
        m_value = value;
        emit valueChanged(value);
    }
    void setRange(int minimum, int maximum)
    {
        m_minimum = minimum;
        m_maximum = maximum;
        setValue(m_value);
    }
    int minimum() const { return m_minimum; }
    int maximum() const { return m_maximum; }
    int sets = 0;

signals:
    void valueChanged(int value);

private:
    static AccessibleValue describe(Dial *dial)
    {
        return {.role = QAccessible::Dial,
                .current = [dial] { return dial->value(); },
                .set =
                    [dial](int value) {
                        ++dial->sets;
                        dial->setValue(value);
                    },
                .minimum = [dial] { return dial->minimum(); },
                .maximum = [dial] { return dial->maximum(); },
                .changed = QStringLiteral("valueChanged(int)")};
    }
    int m_value = 0;
    int m_minimum = 0;
    int m_maximum = 10;
};

// The same with a value read out in words.
class Level : public QWidget {
    Q_OBJECT
public:
    Level() { installValueAccessible<Level, describe>(); }
    int level = 2;

private:
    static AccessibleValue describe(Level *widget)
    {
        return {.role = QAccessible::Slider,
                .current = [widget] { return widget->level; },
                .set = [widget](int value) { widget->level = value; },
                .minimum = [] { return 1; },
                .maximum = [] { return 3; },
                .step = [] { return 1; },
                .spoken = [widget] { return QStringLiteral("%1 sur 3").arg(widget->level); }};
    }
};

TEST(ValueAccessible, ReadsTheWidgetsNumberAndBoundsAsTheyAreNowAndSetsThroughTheWidget)
{
    Dial dial;
    dial.setRange(0, 10);
    dial.setValue(4);
    QAccessibleInterface *face = QAccessible::queryAccessibleInterface(&dial);
    ASSERT_NE(face, nullptr);
    EXPECT_EQ(face->role(), QAccessible::Dial);
    EXPECT_EQ(face->text(QAccessible::Name), QStringLiteral("Volume"));
    EXPECT_EQ(face->text(QAccessible::Value), QStringLiteral("4"));
    QAccessibleValueInterface *value = face->valueInterface();
    ASSERT_NE(value, nullptr);
    EXPECT_EQ(value->currentValue().toInt(), 4);
    EXPECT_EQ(value->minimumValue().toInt(), 0);
    EXPECT_EQ(value->maximumValue().toInt(), 10);
    EXPECT_EQ(value->minimumStepSize().toInt(), 1) << "no step given: one";

    // The interface is made once; a range changed after it is read as it is now.
    dial.setRange(5, 20);
    EXPECT_EQ(QAccessible::queryAccessibleInterface(&dial), face);
    EXPECT_EQ(value->minimumValue().toInt(), 5);
    EXPECT_EQ(value->maximumValue().toInt(), 20);
    EXPECT_EQ(value->currentValue().toInt(), 5);

    // A value set from outside goes through the widget, which keeps it within its bounds.
    value->setCurrentValue(12);
    EXPECT_EQ(dial.value(), 12);
    value->setCurrentValue(99);
    EXPECT_EQ(dial.value(), 20);
    EXPECT_EQ(face->text(QAccessible::Value), QStringLiteral("20"));

    // Something that is no number, or a widget the person cannot use now, changes nothing.
    const int sets = dial.sets;
    value->setCurrentValue(QStringLiteral("beaucoup"));
    dial.setEnabled(false);
    value->setCurrentValue(7);
    EXPECT_EQ(dial.sets, sets);
    EXPECT_EQ(dial.value(), 20);
}

TEST(ValueAccessible, AValueReadInWordsAndOnlyItsOwnClassServed)
{
    Level level;
    QAccessibleInterface *face = QAccessible::queryAccessibleInterface(&level);
    ASSERT_NE(face, nullptr);
    EXPECT_EQ(face->role(), QAccessible::Slider);
    EXPECT_EQ(face->text(QAccessible::Value), QStringLiteral("2 sur 3"));
    ASSERT_NE(face->valueInterface(), nullptr);
    EXPECT_EQ(face->valueInterface()->currentValue().toInt(), 2) << "the number stays a number";
    face->valueInterface()->setCurrentValue(3);
    EXPECT_EQ(face->text(QAccessible::Value), QStringLiteral("3 sur 3"));

    // Another widget, even beside factories installed for two classes, has no value.
    QWidget plain;
    QAccessibleInterface *other = QAccessible::queryAccessibleInterface(&plain);
    ASSERT_NE(other, nullptr);
    EXPECT_EQ(other->valueInterface(), nullptr);
    EXPECT_NE(other->role(), QAccessible::Slider);
}

} // namespace

#include "ValueAccessibleTest.moc"
