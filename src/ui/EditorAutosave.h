#pragma once

#include "core/recovery/BackgroundWork.h"
#include "core/recovery/RecoveryStore.h"
#include "core/scenario/ScenarioDocument.h"

#include <QObject>
#include <QTimer>
#include <cstdint>
#include <functional>
#include <string>

namespace terravik {

// Autosave: while the scenario has changes no save holds, a copy of it goes into this editor's
// slot of the recovery folder every interval, if it changed since the last copy. The window
// only takes a snapshot of the document; the copy is encoded and written on a thread of its
// own, one at a time. A save, an open or a new scenario makes the copy outdated, and it goes;
// the editor's normal end removes the slot, and only a kill, a crash or a power loss leaves
// the copy for the next start.
class EditorAutosave final : public QObject {
    Q_OBJECT
public:
    using Report = std::function<void(const std::string&)>;

    EditorAutosave(const ScenarioDocument& document, RecoverySlot slot, int intervalSeconds,
                   Report reportFailure, QObject* parent);
    // Waits for a copy being written, then removes the slot.
    ~EditorAutosave() override;

    // The history moved: the document may differ from the last copy.
    void documentChanged() { ++m_changes; }
    // The document is saved or replaced: the copy goes (once a write in hand is done).
    void dropCopy();
    // A recovered copy becomes this editor's own: it already holds the document as it is.
    void takeOver(RecoverySlot slot);
    // The timer's tick: a snapshot, written on the other thread.
    void copyIfChanged();
    // Until the copy in hand, if any, is on the disk; its signal follows with the next events.
    void finishWriting() { m_work.wait(); }

    const RecoverySlot& slot() const { return m_slot; }

signals:
    // A copy reached the disk.
    void copyWritten();

private:
    void finished(const Status& written);

    const ScenarioDocument& m_document;
    RecoverySlot m_slot;
    Report m_reportFailure;
    RecoverySnapshot m_snapshot; // the other thread's while a write runs
    QTimer m_timer;
    std::uint64_t m_changes = 1; // counts from 1: 0 is the copy of no state
    std::uint64_t m_copied = 0;
    bool m_failureShown = false;
    // Last, so that it is the first to go: its end waits for the copy being written.
    BackgroundWork m_work;
};

} // namespace terravik
