#include "ui/EditorAutosave.h"

#include "core/recovery/LocalTime.h"
#include "ui/QtText.h"

#include <iostream>
#include <unistd.h>

namespace terravik {

EditorAutosave::EditorAutosave(const ScenarioDocument& document, RecoverySlot slot,
                               int intervalSeconds, Report reportFailure, QObject* parent)
    : QObject(parent), m_document(document), m_slot(std::move(slot)),
      m_reportFailure(std::move(reportFailure)) {
    m_timer.setInterval(intervalSeconds * 1000);
    connect(&m_timer, &QTimer::timeout, this, &EditorAutosave::copyIfChanged);
    m_timer.start();
}

EditorAutosave::~EditorAutosave() {
    m_work.wait();
    if (Status removed = m_slot.remove(); !removed)
        std::cerr << "terravik: " << removed.message() << "\n";
}

void EditorAutosave::copyIfChanged() {
    if (!m_document.Scn.Modified || m_changes == m_copied || m_work.running())
        return;
    // The other thread is done with the snapshot: no write runs.
    takeRecoverySnapshot(m_snapshot, m_document, secondsNow(), std::int64_t(::getpid()));
    m_copied = m_changes;
    m_work.start([this] {
        Status written = m_slot.write(m_snapshot);
        QMetaObject::invokeMethod(
            this, [this, written] { finished(written); }, Qt::QueuedConnection);
    });
}

void EditorAutosave::finished(const Status& written) {
    if (written) {
        emit copyWritten();
        return;
    }
    // Tried again at the next tick; the user hears of it once a run.
    m_copied = 0;
    std::cerr << "terravik: " << utf8(tr("автосохранение не удалось: ")) << written.message()
              << "\n";
    if (!m_failureShown && m_reportFailure) {
        m_failureShown = true;
        m_reportFailure(utf8(tr("Автосохранение не удалось: %1\nПока оно не удаётся, изменения "
                                "сохраняет только «Сохранить».")
                                 .arg(qt(written.message()))));
    }
}

void EditorAutosave::dropCopy() {
    m_work.wait();
    // No copy is on the disk now: a scenario that comes in changed (an earlier version) gets
    // one at the next tick, one that comes in saved at its first change.
    m_copied = 0;
    if (Status cleared = m_slot.clear(); !cleared)
        std::cerr << "terravik: " << cleared.message() << "\n";
}

void EditorAutosave::takeOver(RecoverySlot slot) {
    m_work.wait();
    if (Status removed = m_slot.remove(); !removed)
        std::cerr << "terravik: " << removed.message() << "\n";
    m_slot = std::move(slot);
    m_copied = m_changes;
}

} // namespace terravik
