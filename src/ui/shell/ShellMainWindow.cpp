/*
 * Shows one section at a time, chosen by a click in the left column or by a request in the
 * interface state. Both ways meet in showSection, which records the section and lets
 * refreshContent bring the buttons and the content in line with it. A change of the onboarding
 * preference goes straight to refreshContent.
 */
#include "ui/shell/ShellMainWindow.h"

#include "app/AppContext.h"
#include "app/MenuCommands.h"
#include "model/Preferences.h"
#include "ui/shell/ComingSoon.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QLoggingCategory>
#include <QMenuBar>
#include <QPushButton>
#include <QVBoxLayout>

Q_DECLARE_LOGGING_CATEGORY(lcShell)

namespace pelko::ui::shell {

ShellMainWindow::ShellMainWindow(const app::AppContext &context, app::MenuCommands &menus, QWidget *parent)
    : QMainWindow(parent), m_context(context)
{
    setObjectName(QStringLiteral("main"));
    setWindowTitle(QStringLiteral("pelko"));
    resize(1280, 800);
    setMinimumSize(900, 600);
    menus.install(menuBar());

    auto *central = new QWidget(this);
    auto *row = new QHBoxLayout(central);
    row->setContentsMargins(16, 16, 16, 16);
    row->setSpacing(16);
    auto *column = new QVBoxLayout;
    column->setSpacing(4);
    m_buttons = new QButtonGroup(this);
    m_buttons->setExclusive(true);
    const QList<app::AppSection> sections = app::Sections::all();
    for (qsizetype i = 0; i < sections.size(); ++i) {
        auto *button = new QPushButton(app::Sections::title(sections[i]), central);
        button->setCheckable(true);
        button->setFlat(true);
        button->setMinimumWidth(200);
        // The id is the section's index in Sections::all(); the click handler and refreshContent
        // both rely on that.
        m_buttons->addButton(button, int(i));
        column->addWidget(button);
    }
    column->addStretch();
    row->addLayout(column);
    m_content = new ComingSoon(QString(), central);
    row->addWidget(m_content, 1);
    setCentralWidget(central);

    connect(m_buttons, &QButtonGroup::idClicked, this,
            [this](int index) { showSection(app::Sections::all().value(index, app::AppSection::inbox)); });
    connect(&m_context.ui, &app::UiState::requestedSectionChanged, this, &ShellMainWindow::takeRequest);
    connect(&m_context.preferences, &Preferences::onboardedChanged, this, &ShellMainWindow::refreshContent);
    // Runs once the buttons and the content exist, as it uses both.
    refreshContent();
    // A request made just before the window was made is carried out as it opens.
    takeRequest();
}

void ShellMainWindow::takeRequest()
{
    const std::optional<app::AppSection> requested = m_context.ui.requestedSection();
    if (!requested)
        return;
    // The request is copied, then cleared before it is carried out, so it is served once. If
    // clearing it signals a change, the nested call finds no request and returns.
    m_context.ui.setRequestedSection(std::nullopt);
    showSection(*requested);
}

// Nothing outside can be connected to sectionShown during construction, so section() is what tells
// the starting section.
void ShellMainWindow::showSection(app::AppSection section)
{
    m_section = section;
    qCInfo(lcShell).noquote() << "main window shows" << app::Sections::rawValue(section);
    refreshContent();
    emit sectionShown(section);
}

void ShellMainWindow::refreshContent()
{
    const QList<app::AppSection> sections = app::Sections::all();
    // Checking a button from code does not emit idClicked, so this cannot lead back into
    // showSection.
    if (QAbstractButton *button = m_buttons->button(int(sections.indexOf(m_section))))
        button->setChecked(true);
    // Until onboarding is done the first-run title covers whichever section is chosen; m_section
    // still keeps the choice, which appears once the preference changes.
    m_content->setName(m_context.preferences.onboarded() ? app::Sections::title(m_section) : tr("Premiers pas"));
}

} // namespace pelko::ui::shell
