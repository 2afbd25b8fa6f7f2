/*
 * Keeps the undo steps of one document as differences between the copy last left and the document
 * as it is now. The actions change the document directly: begin checks that it still equals the
 * copy, and commit compares the two again and stores what changed. Undo and redo run the same swap
 * on a step and move m_position, which splits m_steps into steps done and steps that can be
 * redone. After each such move leaveDocument must renew the copy, or the next check would take the
 * history's own work for a stray change.
 */
#include "core/history/EditHistory.h"

#include "core/common/InterfaceText.h"
#include "core/history/DocumentDifference.h"

#include <cstdio>

namespace terravik {

std::string stepName(StepKind kind) {
    switch (kind) {
    case StepKind::Painting:
        return INTERFACE_TEXT("core", "рисование");
    case StepKind::Rendering:
        return INTERFACE_TEXT("core", "рендеринг");
    case StepKind::Diversify:
        return INTERFACE_TEXT("core", "разнообразить");
    case StepKind::PlaceCity:
        return INTERFACE_TEXT("core", "новый город");
    case StepKind::EditCity:
        return INTERFACE_TEXT("core", "правка города");
    case StepKind::RemoveCity:
        return INTERFACE_TEXT("core", "удаление города");
    case StepKind::InsertArmy:
        return INTERFACE_TEXT("core", "вставка войска");
    case StepKind::ArmyUnitType:
        return INTERFACE_TEXT("core", "тип войска");
    case StepKind::ArmyOwner:
        return INTERFACE_TEXT("core", "владелец войска");
    case StepKind::RemoveArmy:
        return INTERFACE_TEXT("core", "удаление войска");
    case StepKind::Import:
        return INTERFACE_TEXT("core", "импорт карты");
    case StepKind::Settings:
        return INTERFACE_TEXT("core", "установки");
    case StepKind::ResizeMap:
        return INTERFACE_TEXT("core", "размер карты");
    case StepKind::Players:
        return INTERFACE_TEXT("core", "игроки");
    case StepKind::Fill:
        return INTERFACE_TEXT("core", "заливка");
    case StepKind::Rectangle:
        return INTERFACE_TEXT("core", "прямоугольник");
    case StepKind::Line:
        return INTERFACE_TEXT("core", "линия");
    case StepKind::PasteBlock:
        return INTERFACE_TEXT("core", "вставка блока");
    case StepKind::CutBlock:
        return INTERFACE_TEXT("core", "вырезание");
    case StepKind::ClearBlock:
        return INTERFACE_TEXT("core", "удаление блока");
    case StepKind::MoveBlock:
        return INTERFACE_TEXT("core", "перемещение блока");
    }
    // Reached for a value outside the enumeration; a new kind needs its own case above, or the
    // menu shows an empty name.
    return "";
}

// Going from 4 cities to 5 is a placing, from 5 to 4 a removal. Equal counts give an edit even if
// nothing was edited; commit then finds an empty change and makes no step.
StepKind cityStepKind(int citiesBefore, int citiesAfter) {
    if (citiesAfter > citiesBefore)
        return StepKind::PlaceCity;
    if (citiesAfter < citiesBefore)
        return StepKind::RemoveCity;
    return StepKind::EditCity;
}

bool inSight(const ChangedArea& area, const ViewState& view) {
    if (area.empty())
        return true;
    // Both bounds are inclusive: with ViewX 10 and ViewCols 20, an area starting in column 30 is
    // in sight and one starting in column 31 is not.
    return area.lastColumn >= view.ViewX && area.firstColumn <= view.ViewX + view.ViewCols &&
           area.lastRow >= view.ViewY && area.firstRow <= view.ViewY + view.ViewRows;
}

namespace {

void writeToStderr(const std::string& message) {
    std::fprintf(stderr, "terravik: %s\n", message.c_str());
}

// Built on first use, so it is ready even for a caller that runs during static initialisation.
StrayChangeReport& defaultStrayChangeReport() {
    static StrayChangeReport report = writeToStderr;
    return report;
}

// A step's name after "после" and after "перед".
std::string afterStep(StepKind kind) {
    return std::string(INTERFACE_TEXT("core", "шага \"")) + stepName(kind) + "\"";
}
std::string beforeStep(StepKind kind) {
    return std::string(INTERFACE_TEXT("core", "шагом \"")) + stepName(kind) + "\"";
}

} // namespace

// Each history copies the default when it is made, so this does not reach histories that already
// exist.
void setDefaultStrayChangeReport(StrayChangeReport report) {
    defaultStrayChangeReport() = std::move(report);
}

EditHistory::EditHistory(ScenarioDocument& document, std::size_t byteLimit)
    : m_document(document), m_byteLimit(byteLimit), m_strayReport(defaultStrayChangeReport()) {
    startAfresh();
}

EditHistory::~EditHistory() = default;

// The open step must be committed before the check: the check would otherwise take its changes for
// stray ones and overwrite the copy they are measured against. The growing serial lets an earlier
// StepScope see that its step is no longer the open one.
std::uint64_t EditHistory::begin(StepKind kind) {
    if (m_open)
        commit();
    checkUntouched(beforeStep(kind));
    m_open = kind;
    return ++m_openSerial;
}

void EditHistory::commit() {
    if (m_open)
        commit(*m_open);
}

void EditHistory::commit(StepKind kind) {
    if (!m_open)
        return;
    m_open.reset();
    DocumentChange change = DocumentChange::between(leftDocument(), m_document);
    // Returning here leaves the undone steps in place, so an action that changed nothing does not
    // cost the user the redo.
    if (change.empty()) {
        // The document is still the one left.
        m_leftAfter = afterStep(kind) + INTERFACE_TEXT("core", ", не изменившего документа");
        return;
    }
    // A new step takes the place of the steps undone; the saved state may go with them.
    while (m_steps.size() > m_position) {
        m_bytes -= m_steps.back().bytes;
        m_steps.pop_back();
    }
    // With position 3, a saved state at 3 can still be reached and stays; one at 4 went with the
    // steps just removed.
    if (m_saved && *m_saved > m_position)
        m_saved.reset();
    // Whatever changed the document, an import or a rendering as much as a press: quitting
    // must not drop it without a word.
    m_document.Scn.Modified = true;
    // Measured before the move empties `change`, and kept in the step so that dropping it later
    // subtracts exactly what was added.
    std::size_t bytes = change.bytes();
    m_steps.push_back({kind, std::move(change), bytes});
    m_bytes += bytes;
    ++m_position;
    dropOldestBeyondLimit();
    leaveDocument(afterStep(kind));
    notify();
}

void EditHistory::checkUntouched(const std::string& next) {
    ScenarioDocument& left = leftDocument();
    std::optional<std::string> where = firstDifference(left, m_document);
    if (!where)
        return;
    // Going on from the document as it is keeps the stray change out of the next step.
    left = m_document;
    // The copy is renewed above even when nothing is told. Without a report the flag stays clear,
    // so one set later can still tell of a stray change.
    if (m_strayReported || !m_strayReport)
        return;
    m_strayReported = true;
    m_strayReport(INTERFACE_TEXT("core", "документ изменён вне шагов истории (") + *where +
                  INTERFACE_TEXT("core", "): после ") + m_leftAfter +
                  INTERFACE_TEXT("core", ", перед ") + next +
                  INTERFACE_TEXT("core", "; отмена этого изменения не вернёт"));
}

// Either m_left or m_packedLeft holds the copy. Unpacking happens once, and the packed form is
// then freed.
ScenarioDocument& EditHistory::leftDocument() {
    if (!m_left) {
        m_left = std::make_unique<ScenarioDocument>();
        m_packedLeft->unpackInto(*m_left);
        m_packedLeft.reset();
    }
    return *m_left;
}

void EditHistory::leaveDocument(std::string what) {
    m_packedLeft.reset();
    if (m_left)
        *m_left = m_document;
    else
        m_left = std::make_unique<ScenarioDocument>(m_document);
    m_leftAfter = std::move(what);
}

// Runs when the new step is the last one and done, so the front step is always a done one and
// m_position stays at least 1. The newest step is kept even if it alone exceeds the limit.
// Positions shift down by one: a saved state at 2 becomes 1, and one at 0 can no longer be
// reached.
void EditHistory::dropOldestBeyondLimit() {
    while (m_bytes > m_byteLimit && m_steps.size() > 1) {
        m_bytes -= m_steps.front().bytes;
        m_steps.pop_front();
        --m_position;
        if (m_saved)
            m_saved = *m_saved == 0 ? std::nullopt : std::optional(*m_saved - 1);
    }
}

std::optional<StepKind> EditHistory::undoStep() const {
    if (!canUndo())
        return std::nullopt;
    return m_steps[m_position - 1].kind;
}

std::optional<StepKind> EditHistory::redoStep() const {
    if (!canRedo())
        return std::nullopt;
    return m_steps[m_position].kind;
}

// The commit comes before canUndo, so an action still open becomes the step that is undone.
std::optional<HistoryMove> EditHistory::undo() {
    commit();
    if (!canUndo())
        return std::nullopt;
    Step& step = m_steps[--m_position];
    checkUntouched(INTERFACE_TEXT("core", "отменой ") + afterStep(step.kind));
    // The check must come before this swap, which itself makes the document differ from the copy.
    // Afterwards the step holds the values redo needs.
    step.change.swapInto(m_document);
    leaveDocument(INTERFACE_TEXT("core", "отмены ") + afterStep(step.kind));
    followSavedState();
    notify();
    return HistoryMove{step.kind, step.change.area(), step.change.resizesMap()};
}

std::optional<HistoryMove> EditHistory::redo() {
    commit();
    if (!canRedo())
        return std::nullopt;
    // The first undone step stands at m_position itself, while undo takes the one before it.
    Step& step = m_steps[m_position++];
    checkUntouched(INTERFACE_TEXT("core", "повтором ") + afterStep(step.kind));
    step.change.swapInto(m_document);
    leaveDocument(INTERFACE_TEXT("core", "повтора ") + afterStep(step.kind));
    followSavedState();
    notify();
    return HistoryMove{step.kind, step.change.area(), step.change.resizesMap()};
}

void EditHistory::followSavedState() {
    // An empty m_saved differs from every position, so the mark then stays set wherever undo and
    // redo lead.
    m_document.Scn.Modified = m_saved != m_position;
}

// Closing the open step without a commit makes a StepScope still alive commit nothing. The
// constructor also comes here, before a listener can be set, so its notify calls nobody.
void EditHistory::startAfresh() {
    m_open.reset();
    m_steps.clear();
    m_position = 0;
    m_bytes = 0;
    // A scenario brought back from the editor's own copy is not the one on disk.
    m_saved = m_document.Scn.Modified ? std::nullopt : std::optional<std::size_t>(0);
    m_left.reset();
    m_packedLeft.emplace(m_document);
    m_leftAfter = INTERFACE_TEXT("core", "открытия или создания сценария");
    notify();
}

// The steps stay, so undo can go back past the save, and a redo to this position clears the
// Modified mark again.
void EditHistory::markSaved() {
    m_saved = m_position;
    leaveDocument(INTERFACE_TEXT("core", "сохранения"));
    notify();
}

void EditHistory::notify() {
    if (m_listener)
        m_listener();
}

} // namespace terravik
