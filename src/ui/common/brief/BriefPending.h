#pragma once

#include "design/Environment.h"
#include "model/Topic.h"

#include <QWidget>

#include <functional>

namespace pelko::design {
class TextAction;
}

namespace pelko::ui::common {

// Stands in for the reading brief of a kept topic that has none yet: the title, a status box
// (a spinner and "J’écris la fiche de lecture…", or, when writing failed, "Je n’ai pas pu écrire
// la fiche." with a "Réessayer" action), the summary, a still outline of the brief to come while
// it is being written, and the sources. It keeps no state: whoever shows it makes a new one
// when the failure changes.
class BriefPending : public QWidget {
    Q_OBJECT
public:
    // The three outline blocks' heading widths, as fractions of the width; then the two lines'.
    static constexpr qreal headingFractions[3] = {0.38, 0.30, 0.44};
    static constexpr qreal lineFractions[2] = {0.92, 0.80};

    struct Texts {
        QString first;
        QString second;
    };
    static Texts texts(bool failed);

    BriefPending(const design::Environment &env, const Topic &topic, bool failed, std::function<void()> retry,
                 QWidget *parent = nullptr);

    bool isFailed() const { return m_failed; }
    // The "Réessayer" action (failed state only; null otherwise).
    design::TextAction *retryButton() const { return m_retry; }
    // The outline (writing state only; null otherwise).
    QWidget *outline() const { return m_outline; }

private:
    bool m_failed;
    design::TextAction *m_retry = nullptr;
    QWidget *m_outline = nullptr;
};

} // namespace pelko::ui::common
