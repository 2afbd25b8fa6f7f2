#include "core/history/EditHistory.h"

#include "core/history/DocumentDifference.h"

#include <cstdio>

namespace terravik {

const char* stepName(StepKind kind) {
    switch (kind) {
    case StepKind::Painting:
        return "рисование";
    case StepKind::Rendering:
        return "рендеринг";
    case StepKind::Diversify:
        return "разнообразить";
    case StepKind::PlaceCity:
        return "новый город";
    case StepKind::EditCity:
        return "правка города";
    case StepKind::RemoveCity:
        return "удаление города";
    case StepKind::InsertArmy:
        return "вставка войска";
    case StepKind::ArmyUnitType:
        return "тип войска";
    case StepKind::ArmyOwner:
        return "владелец войска";
    case StepKind::RemoveArmy:
        return "удаление войска";
    case StepKind::Import:
        return "импорт карты";
    case StepKind::Settings:
        return "установки";
    case StepKind::ResizeMap:
        return "размер карты";
    case StepKind::Players:
        return "игроки";
    case StepKind::Fill:
        return "заливка";
    case StepKind::Rectangle:
        return "прямоугольник";
    case StepKind::Line:
        return "линия";
    case StepKind::PasteBlock:
        return "вставка блока";
    case StepKind::CutBlock:
        return "вырезание";
    case StepKind::ClearBlock:
        return "удаление блока";
    case StepKind::MoveBlock:
        return "перемещение блока";
    }
    return "";
}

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
    return area.lastColumn >= view.ViewX && area.firstColumn <= view.ViewX + view.ViewCols &&
           area.lastRow >= view.ViewY && area.firstRow <= view.ViewY + view.ViewRows;
}

namespace {

void writeToStderr(const std::string& message) {
    std::fprintf(stderr, "terravik: %s\n", message.c_str());
}

StrayChangeReport& defaultStrayChangeReport() {
    static StrayChangeReport report = writeToStderr;
    return report;
}

// A step's name after "после" and after "перед".
std::string afterStep(StepKind kind) {
    return std::string("шага \"") + stepName(kind) + "\"";
}
std::string beforeStep(StepKind kind) {
    return std::string("шагом \"") + stepName(kind) + "\"";
}

} // namespace

void setDefaultStrayChangeReport(StrayChangeReport report) {
    defaultStrayChangeReport() = std::move(report);
}

EditHistory::EditHistory(ScenarioDocument& document, std::size_t byteLimit)
    : m_document(document), m_byteLimit(byteLimit),
      m_left(std::make_unique<ScenarioDocument>(document)),
      m_strayReport(defaultStrayChangeReport()) {
    startAfresh();
}

EditHistory::~EditHistory() = default;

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
    DocumentChange change = DocumentChange::between(*m_left, m_document);
    if (change.empty()) {
        // The document is still the one left.
        m_leftAfter = afterStep(kind) + ", не изменившего документа";
        return;
    }
    // A new step takes the place of the steps undone; the saved state may go with them.
    while (m_steps.size() > m_position) {
        m_bytes -= m_steps.back().bytes;
        m_steps.pop_back();
    }
    if (m_saved && *m_saved > m_position)
        m_saved.reset();
    // Whatever changed the document, an import or a rendering as much as a press: quitting
    // must not drop it without a word.
    m_document.Scn.Modified = true;
    std::size_t bytes = change.bytes();
    m_steps.push_back({kind, std::move(change), bytes});
    m_bytes += bytes;
    ++m_position;
    dropOldestBeyondLimit();
    leaveDocument(afterStep(kind));
    notify();
}

void EditHistory::checkUntouched(const std::string& next) {
    std::optional<std::string> where = firstDifference(*m_left, m_document);
    if (!where)
        return;
    // Going on from the document as it is keeps the stray change out of the next step.
    *m_left = m_document;
    if (m_strayReported || !m_strayReport)
        return;
    m_strayReported = true;
    m_strayReport("документ изменён вне шагов истории (" + *where + "): после " + m_leftAfter +
                  ", перед " + next + "; отмена этого изменения не вернёт");
}

void EditHistory::leaveDocument(std::string what) {
    *m_left = m_document;
    m_leftAfter = std::move(what);
}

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

std::optional<HistoryMove> EditHistory::undo() {
    commit();
    if (!canUndo())
        return std::nullopt;
    Step& step = m_steps[--m_position];
    checkUntouched("отменой " + afterStep(step.kind));
    step.change.swapInto(m_document);
    leaveDocument("отмены " + afterStep(step.kind));
    followSavedState();
    notify();
    return HistoryMove{step.kind, step.change.area(), step.change.resizesMap()};
}

std::optional<HistoryMove> EditHistory::redo() {
    commit();
    if (!canRedo())
        return std::nullopt;
    Step& step = m_steps[m_position++];
    checkUntouched("повтором " + afterStep(step.kind));
    step.change.swapInto(m_document);
    leaveDocument("повтора " + afterStep(step.kind));
    followSavedState();
    notify();
    return HistoryMove{step.kind, step.change.area(), step.change.resizesMap()};
}

void EditHistory::followSavedState() {
    m_document.Scn.Modified = m_saved != m_position;
}

void EditHistory::startAfresh() {
    m_open.reset();
    m_steps.clear();
    m_position = 0;
    m_bytes = 0;
    // A scenario brought back from the editor's own copy is not the one on disk.
    m_saved = m_document.Scn.Modified ? std::nullopt : std::optional<std::size_t>(0);
    leaveDocument("открытия или создания сценария");
    notify();
}

void EditHistory::markSaved() {
    m_saved = m_position;
    leaveDocument("сохранения");
    notify();
}

void EditHistory::notify() {
    if (m_listener)
        m_listener();
}

} // namespace terravik
