#pragma once

#include "design/Environment.h"

#include <QElapsedTimer>
#include <QWidget>

#include <functional>

class QTimer;

namespace pelko {
class SearchEngine;
struct SearchPhase;
} // namespace pelko

namespace pelko::design {
class Button;
}

namespace pelko::ui::onboarding {

class ToneLabel;

// Keeps the person company while the first search runs: the mascot, "Je fouille pour toi" with
// one to three dots, the time spent, and the engine's progress label.
class SearchingStep final : public QWidget {
    Q_OBJECT
public:
    SearchingStep(const design::Environment &env, const SearchEngine &engine, QWidget *parent = nullptr);

    // "Je fouille pour toi" and (seconds mod 3) + 1 dots.
    static QString heading(qint64 seconds);
    // "m:ss", minutes not capped.
    static QString clockText(qint64 seconds);
    // The sentence under the clock, with the progress label when there is one.
    static QString sentence(const QString &progressLabel);
    QString shownSentence() const;

private:
    void tick();

    const SearchEngine &m_engine;
    QElapsedTimer m_started;
    ToneLabel *m_heading;
    ToneLabel *m_clock;
    ToneLabel *m_sentence;
    QTimer *m_ticker;
};

// The end of the first-run flow. After a search that ended well: how many topics wait and a
// button that opens the application. After a failed search or an agent that was not ready: the
// engine's message, "Réessayer", another agent, or opening anyway.
class ReadyStep final : public QWidget {
    Q_OBJECT
public:
    struct Actions {
        std::function<void()> open;
        std::function<void()> retry;
        std::function<void()> chooseAgent;
    };
    ReadyStep(const design::Environment &env, int count, const SearchPhase &phase, const Actions &actions,
              QWidget *parent = nullptr);

    bool failed() const { return m_failed; }
    QString title() const;
    // What takes the keyboard when the step comes in: its button.
    QWidget *firstFocus() const;
    QString message() const;
    design::Button *button() const { return m_button; }

    // The message for a count after a search that ended well.
    static QString countMessage(int count);
    static QString countButton(int count);
    // The failure shown for a phase, or an empty text when the search did not fail.
    static QString failure(const SearchPhase &phase);

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    bool m_failed;
    ToneLabel *m_title;
    ToneLabel *m_message;
    design::Button *m_button;
};

} // namespace pelko::ui::onboarding
