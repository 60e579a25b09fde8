#pragma once

#include "design/Environment.h"
#include "share/ShareModel.h"

#include <QObject>

#include <memory>

namespace pelko {

namespace share {

class ShareSheet;

// Runs one share: the model and its sheet, the reading of what was shared (and of what is
// dropped on the sheet later), then the end: "Ajouter" writes the item and tells the
// application, "Annuler" (or closing the window) writes nothing. `finished` comes once, with
// the process's exit status: 0 added, 1 cancelled, or the status finish() was given.
class ShareController final : public QObject {
    Q_OBJECT

public:
    ShareController(const design::Environment &env, const base::AppGroup &group, ShareModel::PageTitleSource pageTitle,
                    base::DropNotifier *notifier, const Clock &clock, QObject *parent = nullptr);
    ~ShareController() override;

    ShareModel &model() { return *m_model; }
    ShareSheet &sheet() { return *m_sheet; }

    // Shows the sheet; it reads "…" until the first items come.
    void show();
    // Reads shared items into the sheet.
    void add(QList<ShareItem> items);
    // Ends the share without writing anything (once; later calls do nothing).
    void finish(int exitStatus);

signals:
    void finished(int exitStatus);

private:
    void done();

    std::unique_ptr<ShareModel> m_model;
    std::unique_ptr<ShareSheet> m_sheet;
    bool m_finished = false;
};

} // namespace share
} // namespace pelko
