// The checks of what a screen reader hears, each shown to find its fault in a small tree: a clean
// screen has none, and each fault planted in it is found, once, in its own kind.

#include "Hearing.h"

#include <gtest/gtest.h>

#include <functional>

using namespace pelko;
using namespace pelko::journeys;

namespace {

test::AccessibleNode node(const QString &path, const QString &parent, const QString &role, const QString &name)
{
    test::AccessibleNode n;
    n.path = path;
    n.parentPath = parent;
    n.role = role;
    n.name = name;
    n.showing = true;
    n.visible = true;
    n.sensitive = true;
    n.extents = QRect(10, 10, 20, 20);
    return n;
}

const QStringList kSections{QStringLiteral("À trier"), QStringLiteral("Programme"), QStringLiteral("Bilan")};

// A main window: the sidebar's sections (the first selected), the section's heading, the report's
// period (a group of radio buttons, one checked), a button, and the territory's layer hidden with
// its slider, a list of two rows (the first selected, the keyboard elsewhere).
QList<test::AccessibleNode> cleanScreen()
{
    QList<test::AccessibleNode> nodes{node("/w", "/", "frame", "pelko")};
    nodes << node("/w/s", "/w", "page tab list", "Rubriques");
    for (int i = 0; i < kSections.size(); ++i) {
        test::AccessibleNode tab = node(QStringLiteral("/w/s/%1").arg(i), "/w/s", "page tab", kSections[i]);
        tab.selectable = true;
        tab.selected = i == 0;
        nodes << tab;
    }
    nodes << node("/w/h", "/w", "heading", "À trier");
    nodes << node("/w/p", "/w", "grouping", "Période");
    for (int i = 0; i < 3; ++i) {
        test::AccessibleNode radio =
            node(QStringLiteral("/w/p/%1").arg(i), "/w/p", "radio button", QStringList{"Semaine", "Mois", "Année"}[i]);
        radio.focusable = true;
        radio.checked = i == 1;
        nodes << radio;
    }
    test::AccessibleNode button = node("/w/b", "/w", "push button", "Ajouter un sujet");
    button.focusable = true;
    nodes << button;
    test::AccessibleNode list = node("/w/l", "/w", "list", "Sujets");
    nodes << list;
    for (int i = 0; i < 2; ++i) {
        test::AccessibleNode row =
            node(QStringLiteral("/w/l/%1").arg(i), "/w/l", "list item", QStringList{"Vite 6", "Rust"}[i]);
        row.selectable = true;
        row.selected = i == 0;
        nodes << row;
    }
    test::AccessibleNode layer = node("/w/t", "/w", "filler", "");
    layer.showing = layer.visible = false;
    nodes << layer;
    test::AccessibleNode slider = node("/w/t/1", "/w/t", "slider", "Web front, poids 3");
    slider.showing = slider.visible = false;
    slider.hiddenAbove = true;
    nodes << slider;
    return nodes;
}

Hearing hearScreen(const QList<test::AccessibleNode> &nodes)
{
    return hear(nodes, {}, QStringLiteral("Rubriques"), kSections, {QStringLiteral("^À trier$")});
}

test::AccessibleNode &at(QList<test::AccessibleNode> &nodes, const QString &path)
{
    for (test::AccessibleNode &n : nodes)
        if (n.path == path)
            return n;
    ADD_FAILURE() << "no " << path.toStdString();
    return nodes.first();
}

} // namespace

TEST(Hearing, ACleanScreenHasNoFault)
{
    const Hearing heard = hearScreen(cleanScreen());
    EXPECT_EQ(heard.count(), 0) << heard.all().join(u'\n').toStdString();
}

TEST(Hearing, EachPlantedFaultIsFoundInItsKind)
{
    using Plant = std::function<void(QList<test::AccessibleNode> &)>;
    struct Case {
        const char *what;
        Plant plant;
        QStringList Hearing::*kind;
    };
    const Case cases[] = {
        {"the hidden layer's slider told as showing", [](auto &n) { at(n, "/w/t/1").showing = true; },
         &Hearing::outside},
        {"the hidden layer's slider told as visible", [](auto &n) { at(n, "/w/t/1").visible = true; },
         &Hearing::outside},
        {"a button without a name", [](auto &n) { at(n, "/w/b").name.clear(); }, &Hearing::unnamed},
        {"a section told as a filler", [](auto &n) { at(n, "/w/s/1").role = QStringLiteral("filler"); },
         &Hearing::unselectable},
        {"a section that cannot be selected", [](auto &n) { at(n, "/w/s/2").selectable = false; },
         &Hearing::unselectable},
        {"no section selected", [](auto &n) { at(n, "/w/s/0").selected = false; }, &Hearing::unselectable},
        {"no segment checked", [](auto &n) { at(n, "/w/p/1").checked = false; }, &Hearing::unselectable},
        {"the title told as a filler", [](auto &n) { at(n, "/w/h").role = QStringLiteral("filler"); },
         &Hearing::untitled},
        {"the list's current row told as focused while the keyboard is elsewhere",
         [](auto &n) { at(n, "/w/l/0").focused = true; }, &Hearing::misfocused},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        QList<test::AccessibleNode> nodes = cleanScreen();
        c.plant(nodes);
        const Hearing heard = hearScreen(nodes);
        EXPECT_EQ(heard.count(), 1) << heard.all().join(u'\n').toStdString();
        EXPECT_EQ((heard.*c.kind).size(), 1) << heard.all().join(u'\n').toStdString();
    }
}

// A screen that walks rows of its own with its arrows holds the keyboard above their list: its
// current row told as focused is the one object a reader hears holding it.
TEST(Hearing, ARowFocusedUnderTheScreenHoldingTheKeyboardIsNoFault)
{
    QList<test::AccessibleNode> nodes = cleanScreen();
    at(nodes, "/w/l/0").focused = true;
    at(nodes, "/w").focused = true;
    const Hearing heard = hearScreen(nodes);
    EXPECT_EQ(heard.count(), 0) << heard.all().join(u'\n').toStdString();
}
