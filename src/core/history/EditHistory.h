#pragma once

#include "core/history/DocumentChange.h"
#include "core/history/PackedDocument.h"
#include "core/scenario/ScenarioDocument.h"
#include "core/view/ViewState.h"

#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace terravik {

// The kinds of step a user makes, each named in the menu's "Отменить: …" and "Повторить: …".
enum class StepKind {
    Painting,
    Rendering,
    Diversify,
    PlaceCity,
    EditCity,
    RemoveCity,
    InsertArmy,
    ArmyUnitType,
    ArmyOwner,
    RemoveArmy,
    Import,
    Settings,
    Players,
    ResizeMap,
    Fill,
    Rectangle,
    Line,
    PasteBlock,
    CutBlock,
    ClearBlock,
    MoveBlock,
};

// The step's short name, in Russian.
std::string stepName(StepKind kind);
// What a closed city dialog did, told by the table's count before and after it.
StepKind cityStepKind(int citiesBefore, int citiesAfter);

// Where the document went by an undo or a redo, for the window to show.
struct HistoryMove {
    StepKind kind = StepKind::Painting;
    ChangedArea area;
    bool resizesMap = false;
};

// Whether any cell of the area shows in the view; an empty area is never out of sight.
bool inSight(const ChangedArea& area, const ViewState& view);

// How a history tells of a change made to its document outside any step, which no undo would
// take back. The history goes on from the document as it is, so that the next step's undo does
// not take the stray change back with it.
using StrayChangeReport = std::function<void(const std::string& message)>;
// The report a history starts with: by default a line on stderr. The test programs make it
// fail the running test, before any history is made.
void setDefaultStrayChangeReport(StrayChangeReport report);

class StepScope;

// The undo history of one scenario document. A step begins before a user's action changes
// anything and is committed once the action is complete: the history then keeps only what
// the action changed (a copy of the document as the step began is compared with it).
// An action that changed nothing leaves no step. The oldest steps go once the history holds
// more than its byte limit. Steps are begun and committed by the actions of core/actions
// alone, through a StepScope.
//
// The history keeps a copy of the document as it left it (after each step, undo and redo,
// fresh start and save mark), which is also the one the next step starts from, and compares it
// with the document before it acts again: a document that changed in between was changed
// outside any step, which is reported once, naming where, the step before and the one
// beginning. After a fresh start the copy is packed (PackedDocument) until a step, an undo or a
// redo first needs it: a scenario just opened is often only looked at.
//
// The Modified mark follows the history: every step that changed the document sets it, and
// after an undo or a redo it is clear exactly at the state that was last loaded, saved or
// created, and set anywhere else.
class EditHistory {
public:
    static constexpr std::size_t DefaultByteLimit = std::size_t(64) << 20;

    explicit EditHistory(ScenarioDocument& document, std::size_t byteLimit = DefaultByteLimit);
    ~EditHistory();
    EditHistory(const EditHistory&) = delete;
    EditHistory& operator=(const EditHistory&) = delete;

    bool canUndo() const { return m_position > 0; }
    bool canRedo() const { return m_position < m_steps.size(); }
    std::optional<StepKind> undoStep() const;
    std::optional<StepKind> redoStep() const;
    // Nothing when there is nothing to undo (or redo). An open step is committed first.
    std::optional<HistoryMove> undo();
    std::optional<HistoryMove> redo();

    // After an open or a new scenario: no steps, and the document as it is counts as saved,
    // unless it is marked modified (a recovered scenario, an earlier version opened unsaved):
    // then no state of this history is the saved one.
    void startAfresh();
    // After a save: the document as it is counts as saved. A save renumbers the cities, so
    // the document is taken as it is, without a check.
    void markSaved();

    std::size_t stepCount() const { return m_steps.size(); }
    // The kind of the step at `index`, the oldest kept being 0.
    StepKind stepKind(std::size_t index) const { return m_steps[index].kind; }
    // How many of the steps are done: the ones an undo can reach.
    std::size_t position() const { return m_position; }
    // The memory the steps hold.
    std::size_t bytes() const { return m_bytes; }
    std::size_t byteLimit() const { return m_byteLimit; }

    // Called after every commit that made a step, undo, redo, fresh start and save mark: the
    // window refreshes its menu there.
    void setListener(std::function<void()> listener) { m_listener = std::move(listener); }
    // Replaces this history's report of a change outside any step; only the first is told.
    void setStrayChangeReport(StrayChangeReport report) { m_strayReport = std::move(report); }

private:
    friend class StepScope;

    struct Step {
        StepKind kind;
        DocumentChange change;
        std::size_t bytes;
    };

    // A step begun while another is open commits that one first. Gives the step's serial.
    std::uint64_t begin(StepKind kind);
    void commit();
    // Commits under a kind that is known only once the action is over.
    void commit(StepKind kind);
    bool isOpen(std::uint64_t serial) const { return m_open && m_openSerial == serial; }

    // Compares the document with the one the history last left, before `next` acts on it.
    void checkUntouched(const std::string& next);
    // The document as the history last left it, unpacked if it was packed.
    ScenarioDocument& leftDocument();
    // The document as it is now is the one the history leaves, after `what`.
    void leaveDocument(std::string what);
    void dropOldestBeyondLimit();
    void followSavedState();
    void notify();

    ScenarioDocument& m_document;
    std::size_t m_byteLimit;
    // The document as the history last left it, and so as the open step began: one of the two.
    std::unique_ptr<ScenarioDocument> m_left;
    std::optional<PackedDocument> m_packedLeft;
    std::string m_leftAfter; // what left it so
    std::optional<StepKind> m_open;
    std::uint64_t m_openSerial = 0;
    std::deque<Step> m_steps;
    std::size_t m_position = 0;         // the steps done; the rest can be redone
    std::optional<std::size_t> m_saved; // the position of the saved state; none once dropped
    std::size_t m_bytes = 0;
    std::function<void()> m_listener;
    StrayChangeReport m_strayReport;
    bool m_strayReported = false;
};

// One step of a history over a scope: begun when made, committed when it ends or earlier by
// commit. The actions of core/actions make them; nothing else begins or commits a step. A scope
// whose step another step has already committed commits nothing more.
class StepScope {
public:
    StepScope(EditHistory& history, StepKind kind)
        : m_history(history), m_serial(history.begin(kind)) {}
    ~StepScope() { commit(); }
    StepScope(const StepScope&) = delete;
    StepScope& operator=(const StepScope&) = delete;

    bool open() const { return m_history.isOpen(m_serial); }
    void commit() {
        if (open())
            m_history.commit();
    }
    // Commits under a kind known only once the action is over.
    void commitAs(StepKind kind) {
        if (open())
            m_history.commit(kind);
    }

private:
    EditHistory& m_history;
    std::uint64_t m_serial;
};

} // namespace terravik
