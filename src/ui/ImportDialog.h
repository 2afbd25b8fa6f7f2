#pragma once

#include "core/actions/EditActions.h"
#include "core/dialogs/ImportForm.h"
#include "core/flows/UserPrompts.h"
#include "core/operations/ImportMap.h"
#include "core/session/Session.h"

#include <QDialog>
#include <QImage>
#include <array>
#include <memory>
#include <optional>
#include <string>

class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;

namespace terravik {

class CanvasWidget;
class PictureArea;

inline const char* const ImportDialogCaption =
    QT_TRANSLATE_NOOP("terravik::Tf_nmap", "Экспорт из BMP");
// Every picture format the import reads ("Рисунки") first, then BMP files alone.
std::string importFileFilter();

// The import dialog: a picture is opened, its colours are picked for the terrains and the
// map is made from it. Created once; its rows, the opened picture and its zoom keep from one
// opening to the next, so that a picture shown can always be imported.
class Tf_nmap final : public QDialog {
    Q_OBJECT
public:
    Tf_nmap(EditActions& actions, UserPrompts& prompts, std::unique_ptr<ImportWindow> window,
            QWidget* parent = nullptr);
    ~Tf_nmap() override;

    void SpeedButton1Click();
    // A press on the picture's pixel `at` with the keys held.
    void mimMouseDown(QPoint at, Qt::KeyboardModifiers modifiers);
    void SpeedButton5Click();

    const ImportForm& form() const { return m_form; }
    bool hasImportPicture() const { return m_importPicture.has_value(); }

    // The controls, under the names of the form.
    PictureArea* mim = nullptr;
    CanvasWidget* im1 = nullptr;    // water
    CanvasWidget* im2 = nullptr;    // mountains
    CanvasWidget* im3 = nullptr;    // rivers
    CanvasWidget* Image1 = nullptr; // deserts
    CanvasWidget* im5 = nullptr;    // forests
    QLineEdit* Edit1 = nullptr;
    QLineEdit* Edit2 = nullptr;
    QLineEdit* Edit3 = nullptr;
    QLineEdit* Edit4 = nullptr;
    QLineEdit* Edit5 = nullptr;
    QLineEdit* fname = nullptr;
    QToolButton* SpeedButton1 = nullptr; // open
    QPushButton* SpeedButton5 = nullptr; // Импортировать
    QToolButton* PictureZoomOut = nullptr;
    QLabel* PictureZoom = nullptr; // the picture's zoom, "100 %"
    QToolButton* PictureZoomIn = nullptr;

private:
    void createRows();
    void createZoomRow();
    CanvasWidget* swatch(ImportRow row) const;
    QLineEdit* field(ImportRow row) const;

    EditActions& m_actions;
    UserPrompts& m_prompts;
    std::unique_ptr<ImportWindow> m_window;
    ImportForm m_form;
    // The picture last opened, which mim shows; none until the first is opened.
    std::optional<QImage> m_importPicture;
    std::filesystem::path m_pictureFile;
};

} // namespace terravik
