/*
 * Derives what the widget says from a snapshot, without keeping any state. modeOf() reduces the
 * figures to one mode, and the link, heading, status and empty-state functions switch on it, so
 * callers should pass the mode worked out from the same snapshot. listedItems(), ringFractions()
 * and weekTiles() read the figures directly. Texts go through WidgetText::tr(), and absent time
 * labels are worked out from the numbers.
 */
#include "widget/WidgetContent.h"

#include "model/DurationText.h"
#include "widget/WidgetLinks.h"

#include <QCoreApplication>

#include <algorithm>

namespace pelko::widget {

namespace {

// At least 1, because ringFractions() and weekTiles() divide by it.
qint64 budgetOf(const WidgetSnapshot &snapshot)
{
    return std::max<qint64>(snapshot.weekBudget, 1);
}

// The time left this week as published, else worked out from the figures (a file written by
// an older Pelko has no label).
QString weekLeftOf(const WidgetSnapshot &snapshot)
{
    // Done time beyond the budget gives 0 left, not a negative duration.
    return snapshot.weekLeftLabel.value_or(durationText(std::max<qint64>(budgetOf(snapshot) - snapshot.weekDone, 0)));
}

QString weekBudgetOf(const WidgetSnapshot &snapshot)
{
    return snapshot.weekBudgetLabel.value_or(durationText(budgetOf(snapshot)));
}

} // namespace

std::optional<Family> familyFromText(QStringView text)
{
    if (text == QLatin1String("small"))
        return Family::small;
    if (text == QLatin1String("medium"))
        return Family::medium;
    return std::nullopt;
}

QString familyText(Family family)
{
    return family == Family::small ? QStringLiteral("small") : QStringLiteral("medium");
}

QSize familySize(Family family)
{
    return family == Family::small ? QSize(170, 170) : QSize(364, 170);
}

Mode modeOf(const WidgetSnapshot &snapshot)
{
    if (snapshot.toSortCount > 0)
        return Mode::waiting;
    if (snapshot.programCount > 0)
        return Mode::planned;
    // Compares with the raw budget, not budgetOf(): a budget of 0 with nothing done is full, and
    // testing this first keeps it from counting as asleep.
    if (snapshot.weekDone >= snapshot.weekBudget)
        return Mode::weekFull;
    // With 30 done of 120 and both counts at 0 the week is open, but asleep as soon as a search
    // runs.
    if (snapshot.weekDone < 1 || snapshot.searching)
        return Mode::asleep;
    return Mode::weekOpen;
}

bool sleeping(Mode mode)
{
    return mode == Mode::weekFull || mode == Mode::asleep;
}

QUrl widgetUrl(Mode mode)
{
    switch (mode) {
    case Mode::waiting: return links::inbox();
    case Mode::weekOpen: return links::completeWeek();
    case Mode::planned:
    case Mode::weekFull:
    case Mode::asleep: return links::program();
    }
    // Every mode returns inside the switch; this return only serves a value outside the enum.
    return links::program();
}

QString linkName(Mode mode)
{
    switch (mode) {
    case Mode::waiting: return WidgetText::tr("Trier tes sujets dans pelko");
    case Mode::weekOpen: return WidgetText::tr("Compléter ta semaine dans pelko");
    case Mode::planned:
    case Mode::weekFull:
    case Mode::asleep: return WidgetText::tr("Ouvrir ton programme dans pelko");
    }
    return WidgetText::tr("Ouvrir ton programme dans pelko");
}

AccentTheme accentOf(const WidgetSnapshot &snapshot)
{
    return fromText<AccentTheme>(snapshot.accent).value_or(AccentTheme::braise);
}

RingFractions ringFractions(const WidgetSnapshot &snapshot)
{
    const qreal budget = qreal(budgetOf(snapshot));
    // With 30 done, 60 planned and a budget of 120 this gives 0.25 and 0.75; with 150 done both
    // stop at 1.
    return {std::min(qreal(snapshot.weekDone) / budget, 1.0),
            std::min(qreal(snapshot.weekDone + snapshot.weekPlanned) / budget, 1.0)};
}

QList<WidgetSnapshot::Item> listedItems(const WidgetSnapshot &snapshot)
{
    // Same tests in the same order as modeOf(), so the rows match the mode. The count decides, not
    // the list: a positive count with an empty list gives no rows and does not fall through to the
    // program.
    if (snapshot.toSortCount >= 1)
        return snapshot.toSort.mid(0, WidgetSnapshot::listed);
    if (snapshot.programCount >= 1)
        return snapshot.program.mid(0, WidgetSnapshot::listed);
    return {};
}

StatusText statusText(const WidgetSnapshot &snapshot, Mode mode)
{
    // The modes without a figure set the check mark instead.
    switch (mode) {
    case Mode::waiting: return {QString::number(snapshot.toSortCount), WidgetText::tr("à trier"), false};
    case Mode::planned: return {QString::number(snapshot.programCount), WidgetText::tr("à lire"), false};
    case Mode::weekOpen: return {weekLeftOf(snapshot), WidgetText::tr("à remplir"), false};
    case Mode::weekFull: return {{}, WidgetText::tr("Semaine remplie"), true};
    case Mode::asleep: return {{}, WidgetText::tr("Tout est trié"), true};
    }
    return {};
}

QString heading(const WidgetSnapshot &snapshot, Mode mode)
{
    switch (mode) {
    case Mode::waiting: return WidgetText::tr("%1 à trier").arg(snapshot.toSortCount);
    case Mode::planned: return WidgetText::tr("%1 au programme").arg(snapshot.programCount);
    case Mode::weekOpen: return WidgetText::tr("Programme fini");
    case Mode::weekFull: return WidgetText::tr("Semaine remplie ✓");
    case Mode::asleep: return WidgetText::tr("Tout est trié");
    }
    return {};
}

EmptyStateText emptyState(const WidgetSnapshot &snapshot, Mode mode)
{
    switch (mode) {
    case Mode::weekFull:
        return {WidgetText::tr("Tes %1 sont faites. Je dors jusqu’à la prochaine fouille.").arg(weekBudgetOf(snapshot)),
                {}};
    case Mode::weekOpen:
        // The trailing space separates this text from the call to action when the two run on in
        // one paragraph.
        return {WidgetText::tr("Il te reste %1 cette semaine. ").arg(weekLeftOf(snapshot)),
                WidgetText::tr("Compléter ma semaine ›")};
    case Mode::asleep:
        return {WidgetText::tr("Rien en attente, rien au programme. Je dors jusqu’à la prochaine fouille."), {}};
    case Mode::waiting:
    case Mode::planned: return {};
    }
    return {};
}

QList<TileText> weekTiles(const WidgetSnapshot &snapshot)
{
    const qint64 count = snapshot.weekDoneCount.value_or(0);
    // The fraction is dropped, not rounded: 50 of 120 gives 41 and 119 gives 99, so 100 appears
    // only once the budget is reached.
    const qint64 percent = std::min<qint64>(snapshot.weekDone * 100 / budgetOf(snapshot), 100);
    // The count passed to tr() picks the plural form of the caption.
    return {
        {QString::number(count), WidgetText::tr("sujets faits", nullptr, int(count))},
        {WidgetText::tr("%1 %").arg(percent), WidgetText::tr("de ta semaine")},
    };
}

} // namespace pelko::widget
