/*
 * Tests the dialog that turns a picture into a map, without a main window: a small window object
 * only counts the calls made to it. A test queues a file in the prompts and opens it, then presses
 * on the picture area to take terrain colours into the swatches and text fields. Importing matches
 * the picture against those colours and replaces the session's map. Since picking depends on which
 * pixel lies under the pointer, much of the code checks that mapping at several zoom steps and
 * scroll positions.
 */
#include "ui/ImportDialog.h"

#include "render/ImportPixels.h"
#include "support/RenderFixtures.h"
#include "support/ScriptedPrompts.h"
#include "support/TempFolder.h"
#include "ui/CanvasWidget.h"
#include "ui/PictureArea.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollBar>
#include <QToolButton>
#include <gtest/gtest.h>
#include <memory>

namespace terravik {
namespace {

// Counts the two calls an import makes on its window, so a test can tell that each came exactly
// once.
struct CountingWindow final : ImportWindow {
    int frames = 0;
    int scrollResets = 0;
    void toggleMinimapFrame() override { ++frames; }
    void resetScrollBars() override { ++scrollResets; }
};

class ImportDialogTest : public ::testing::Test {
protected:
    test::TempFolder folder;
    test::ScriptedPrompts prompts;
    std::unique_ptr<Session> session = std::make_unique<Session>();
    // Built on the session and handed to the dialog, so it stands between them: members are made
    // in this order and destroyed in reverse.
    EditActions actions{*session};
    // Does not own the window. The dialog does, so this pointer is good only as long as the dialog
    // lives.
    CountingWindow* window = nullptr;
    std::unique_ptr<Tf_nmap> dialog;

    void SetUp() override {
        session->TileRules = testing::neverFittingRules();
        session->Map.NewMap(100, 100, 0, {100, 100});
        session->Scn.MapW = session->Scn.MapH = 100;
        // The map above was made directly on the session, so the history is begun again from that
        // state.
        actions.history().startAfresh();
        auto counting = std::make_unique<CountingWindow>();
        // Taken before the move below, which leaves `counting` empty.
        window = counting.get();
        dialog = std::make_unique<Tf_nmap>(actions, prompts, std::move(counting));
    }

    // Water, mountains, river in the top row; forest, desert and an unused colour below.
    std::filesystem::path writePicture(const std::string& name, const char* format = "BMP") {
        QImage image(3, 2, QImage::Format_RGB32);
        const QRgb colours[] = {qRgb(0, 0, 255), qRgb(128, 128, 128), qRgb(0, 200, 200),
                                qRgb(0, 160, 0), qRgb(230, 200, 120), qRgb(255, 100, 200)};
        // Fills row by row: colour 4, the desert one, goes to pixel (4 % 3, 4 / 3), which is (1,
        // 1).
        for (int i = 0; i < 6; ++i)
            image.setPixel(i % 3, i / 3, colours[i]);
        image.save(QString::fromStdString(folder.file(name).string()), format);
        return folder.file(name);
    }
    void open(const std::filesystem::path& file) {
        // The file must be queued before the click, because the dialog asks the prompts for it
        // during the call.
        prompts.files.push_back(file);
        dialog->SpeedButton1Click();
    }
    // A press at a point of the picture area's viewport.
    void press(QPoint at, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        // A scroll area gets its mouse events through its viewport, so the press is sent there, in
        // viewport coordinates.
        QWidget* viewport = dialog->mim->viewport();
        QMouseEvent event(QEvent::MouseButtonPress, QPointF(at), viewport->mapToGlobal(QPointF(at)),
                          Qt::LeftButton, Qt::LeftButton, modifiers);
        QApplication::sendEvent(viewport, &event);
    }
    // The largest picture, each pixel's colour telling its place.
    std::filesystem::path writeWidePicture() {
        QImage image(402, 340, QImage::Format_RGB32);
        // Coordinates run up to 401 and 339, too large for one byte each, so blue carries their
        // ninth bits: bit 0 for x, bit 1 for y. Pixel (401, 339) is red 145, green 83, blue 3. No
        // two pixels share a colour, so a pick that is off by one is noticed.
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                image.setPixel(x, y, qRgb(x & 0xFF, y & 0xFF, (x >> 8) | (y >> 8) << 1));
        image.save(QString::fromStdString(folder.file("wide.bmp").string()), "BMP");
        return folder.file("wide.bmp");
    }
    // The press at `at` took the water colour of the picture's pixel there, which is also
    // what the area shows at that point.
    void expectPicked(QPoint at, QPoint pixel) {
        press(at);
        ColourValue expected = colourAt(dialog->mim->picture(), pixel.x(), pixel.y());
        EXPECT_EQ(dialog->form().swatches[0], expected) << "at " << at.x() << ", " << at.y();
        // Compares what is drawn with what was picked, so painting and picking cannot drift apart
        // unnoticed. `at` is used as an image position, which holds at a device pixel ratio of 1.
        QImage shown = dialog->mim->viewport()->grab().toImage();
        EXPECT_EQ(shown.pixel(at), dialog->mim->picture().pixel(pixel))
            << "at " << at.x() << ", " << at.y();
    }
};

TEST_F(ImportDialogTest, StartsWithABlackPictureAreaAndEveryFieldReadingEdit1) {
    EXPECT_EQ(dialog->windowTitle(), "Экспорт из BMP");
    EXPECT_EQ(dialog->mim->size(), QSize(385, 377));
    EXPECT_EQ(dialog->mim->picture().size(), QSize(385, 377));
    EXPECT_EQ(dialog->mim->picture().pixel(200, 200), qRgb(0, 0, 0));
    EXPECT_EQ(dialog->mim->viewport()->cursor().shape(), Qt::CrossCursor);
    EXPECT_EQ(dialog->PictureZoom->text(), "100 %");
    // With the same starting text in each field, one that still reads "Edit1" in a later test has
    // not been written to.
    for (QLineEdit* edit :
         {dialog->Edit1, dialog->Edit2, dialog->Edit3, dialog->Edit4, dialog->Edit5})
        EXPECT_EQ(edit->text(), "Edit1");
    EXPECT_TRUE(dialog->SpeedButton1->text().isEmpty());
    EXPECT_FALSE(dialog->SpeedButton1->icon().isNull());
    EXPECT_EQ(dialog->SpeedButton5->text(), "Импортировать");
}

TEST_F(ImportDialogTest, OpenedPictureShowsAtItsOwnSizeAndPressesPickByTheKeysHeld) {
    dialog->show();
    open(writePicture("island.bmp"));

    ASSERT_EQ(prompts.fileRequests.size(), 1u);
    EXPECT_TRUE(prompts.fileRequests[0].filter.starts_with("Рисунки|*.bmp;*.png;*.gif;*.jpg"))
        << prompts.fileRequests[0].filter;
    EXPECT_TRUE(prompts.fileRequests[0].filter.ends_with("|BMP Files|*.bmp"));
    EXPECT_TRUE(dialog->fname->text().endsWith("island.bmp"));
    ASSERT_EQ(dialog->mim->picture().size(), QSize(3, 2));
    EXPECT_EQ(dialog->mim->picture().pixel(2, 1), qRgb(255, 100, 200));

    struct Case {
        QPoint at;
        Qt::KeyboardModifiers keys;
        QLineEdit* field;
        CanvasWidget* swatch;
        const char* text;
    };
    // The text is the colour in hexadecimal as blue, green, red: qRgb(230, 200, 120) reads 78C8E6.
    // Edit1 shows eight digits and the others six. No key picks into Edit1, Ctrl into Edit2, Alt
    // into Edit3, and both together into Edit5.
    const Case cases[] = {
        {{0, 0}, Qt::NoModifier, dialog->Edit1, dialog->im1, "00FF0000"},
        {{1, 0}, Qt::ControlModifier, dialog->Edit2, dialog->im2, "808080"},
        {{2, 0}, Qt::AltModifier, dialog->Edit3, dialog->im3, "C8C800"},
        {{0, 1}, Qt::ControlModifier | Qt::AltModifier, dialog->Edit5, dialog->im5, "00A000"},
        // Shift plays no part.
        {{1, 1}, Qt::ShiftModifier | Qt::ControlModifier, dialog->Edit2, dialog->im2, "78C8E6"},
        {{2, 1}, Qt::ShiftModifier, dialog->Edit1, dialog->im1, "00C864FF"},
    };
    for (const Case& c : cases) {
        // Later cases overwrite fields that earlier ones filled, so each result is checked
        // straight after its press.
        press(c.at, c.keys);
        EXPECT_EQ(c.field->text(), c.text) << c.text;
        EXPECT_EQ(c.swatch->canvas().pixel(3, 3), dialog->mim->picture().pixel(c.at)) << c.text;
    }
    EXPECT_EQ(dialog->Edit4->text(), "Edit1"); // the desert colour is only typed
    press({50, 50}, Qt::NoModifier);           // beyond the picture: nothing to take
    EXPECT_EQ(dialog->Edit1->text(), "00C864FF");
}

// Marked modified, so that quitting asks before the imported map is gone.
TEST_F(ImportDialogTest, ImportMakesTheMapFromThePictureAndCloses) {
    dialog->show();
    open(writePicture("island.bmp"));
    press({0, 0}, Qt::NoModifier);
    press({1, 0}, Qt::ControlModifier);
    // A leading "$" marks a hexadecimal number. This is the colour of pixel (1, 1), which
    // therefore becomes base 47 in cell (2, 2) below.
    dialog->Edit4->setText("$78C8E6");

    dialog->SpeedButton5Click();

    EXPECT_TRUE(prompts.errors.empty());
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    // The map takes the picture's width in place of the 100 set up before.
    EXPECT_EQ(session->Scn.MapW, 3);
    // Cells count from 1 and pixels from 0, so pixel (0, 0) lands in cell (1, 1).
    EXPECT_EQ(session->Map.GetBase(1, 1), 0);
    EXPECT_EQ(session->Map.GetBase(2, 1), 105);
    EXPECT_EQ(session->Map.GetBase(2, 2), 47);
    // The colour of pixel (2, 1) matches none of the chosen ones and gives base 1.
    EXPECT_EQ(session->Map.GetBase(3, 2), 1);
    EXPECT_TRUE(session->Scn.Modified);
    EXPECT_EQ(window->frames, 1);
    EXPECT_EQ(window->scrollResets, 1);
}

TEST_F(ImportDialogTest, OpensAPngAsItOpensABitmap) {
    dialog->show();
    open(writePicture("island.png", "PNG"));

    EXPECT_TRUE(prompts.errors.empty());
    EXPECT_TRUE(dialog->fname->text().endsWith("island.png"));
    ASSERT_EQ(dialog->mim->picture().size(), QSize(3, 2));
    // PNG keeps colours exactly, so the pixel can be compared without a tolerance.
    EXPECT_EQ(dialog->mim->picture().pixel(2, 1), qRgb(255, 100, 200));
}

// The picture, the area and the fields stay from one opening to the next, so that the picture
// shown is the one "Импортировать" takes.
TEST_F(ImportDialogTest, RefusesToImportBeforeAPictureIsOpenedAndKeepsItThen) {
    dialog->show();
    dialog->SpeedButton5Click();
    ASSERT_EQ(prompts.errors.size(), 1u);
    EXPECT_EQ(prompts.errors[0], NoPictureMessage);
    EXPECT_TRUE(dialog->isVisible());

    open(writePicture("island.bmp"));
    press({1, 0}, Qt::ControlModifier);
    dialog->hide();
    dialog->show();
    EXPECT_TRUE(dialog->hasImportPicture());
    EXPECT_EQ(dialog->mim->picture().size(), QSize(3, 2));
    EXPECT_TRUE(dialog->fname->text().endsWith("island.bmp"));
    EXPECT_EQ(dialog->Edit2->text(), "808080");

    dialog->SpeedButton5Click();
    // Still the one error from the first attempt: the second import added none.
    EXPECT_EQ(prompts.errors.size(), 1u);
    EXPECT_EQ(session->Scn.MapW, 3);
    // The mountain colour was picked before the dialog was hidden, so this cell shows that the
    // swatches last as well.
    EXPECT_EQ(session->Map.GetBase(2, 1), 105);
}

// The largest picture is wider than the area: its last columns are reached by scrolling, and
// a press picks the pixel under it at every zoom step and scroll.
TEST_F(ImportDialogTest, AWidePictureScrollsAndEveryZoomPicksThePixelUnderThePress) {
    dialog->show();
    open(writeWidePicture());
    PictureArea& area = *dialog->mim;
    QScrollBar& across = *area.horizontalScrollBar();
    QScrollBar& down = *area.verticalScrollBar();
    ASSERT_EQ(area.viewport()->width(), 385);
    // 402 picture columns less 385 visible ones leave 17 to scroll. The 340 rows fit in the
    // height, so nothing scrolls down.
    EXPECT_EQ(across.maximum(), 17);
    EXPECT_EQ(down.maximum(), 0);
    across.setValue(across.maximum());
    // Scrolled by 17, viewport column 384 shows picture column 384 + 17 = 401, the last one.
    expectPicked({384, 5}, {401, 5});
    expectPicked({0, 339}, {17, 339});

    dialog->PictureZoomIn->click();
    ASSERT_EQ(area.zoom(), 200);
    EXPECT_EQ(dialog->PictureZoom->text(), "200 %");
    // Twice 402 and twice 340, less the visible part. The viewport's size is read afresh because
    // scroll bars may take room from it.
    EXPECT_EQ(across.maximum(), 804 - area.viewport()->width());
    EXPECT_EQ(down.maximum(), 680 - area.viewport()->height());
    across.setValue(100);
    down.setValue(51);
    // (100 + 11) / 2 = 55 and (51 + 20) / 2 = 35, both rounded down.
    expectPicked({11, 20}, {55, 35});
    across.setValue(across.maximum());
    down.setValue(down.maximum());
    // Scrolled to both ends, the last visible point must show the picture's last pixel, with no
    // gap and no overshoot.
    QPoint corner(area.viewport()->width() - 1, area.viewport()->height() - 1);
    expectPicked(corner, {401, 339});

    area.setZoom(300, {0, 0});
    // The scroll position after the zoom is not fixed here, so the expected pixel is worked out
    // from the bars' values.
    expectPicked({7, 8}, {(across.value() + 7) / 3, (down.value() + 8) / 3});

    area.setZoom(50, {0, 0});
    EXPECT_EQ(across.maximum(), 0);
    EXPECT_EQ(down.maximum(), 0);
    // At 50 % a screen pixel shows the second of its two picture pixels.
    expectPicked({10, 10}, {21, 21});
    // The last pixel shown at half size: 200 * 2 + 1 = 401 and 169 * 2 + 1 = 339. The picture is
    // 201 wide here, so column 201 below is the first one beside it.
    expectPicked({200, 169}, {401, 339});
    press({201, 50}); // beside the picture: nothing to take
    EXPECT_EQ(dialog->form().swatches[0], colourAt(area.picture(), 401, 339));
}

TEST_F(ImportDialogTest, CtrlAndTheWheelZoomKeepingThePixelUnderThePointer) {
    dialog->show();
    open(writeWidePicture());
    PictureArea& area = *dialog->mim;
    // `angle` is in eighths of a degree, 120 being one notch of a usual wheel; a negative value
    // turns it towards the user.
    auto wheel = [&](QPoint at, int angle, Qt::KeyboardModifiers keys) {
        QWheelEvent event(QPointF(at), area.viewport()->mapToGlobal(QPointF(at)), QPoint(),
                          QPoint(0, angle), Qt::NoButton, keys, Qt::NoScrollPhase, false);
        QApplication::sendEvent(area.viewport(), &event);
    };
    // Has to lie inside the picture: two empty results from pixelAt() would also compare equal.
    QPoint pointer(120, 90);
    std::optional<QPoint> before = area.pixelAt(pointer);
    wheel(pointer, 120, Qt::ControlModifier);
    EXPECT_EQ(area.zoom(), 200);
    EXPECT_EQ(area.pixelAt(pointer), before);
    wheel(pointer, 120, Qt::ControlModifier);
    EXPECT_EQ(area.zoom(), 300);
    EXPECT_EQ(area.pixelAt(pointer), before);
    // Two notches in one event take two zoom steps, from 300 back to 100.
    wheel(pointer, -240, Qt::ControlModifier);
    EXPECT_EQ(area.zoom(), 100);

    // At 100 % there are only 17 pixels to move sideways, so the position must start below that
    // end for the value to grow.
    int across = area.horizontalScrollBar()->value();
    wheel(pointer, -120, Qt::ShiftModifier); // sideways
    EXPECT_GT(area.horizontalScrollBar()->value(), across);
}

TEST_F(ImportDialogTest, AFileThatIsNoBitmapIsNamedAndThePictureStays) {
    dialog->show();
    open(writePicture("island.bmp"));
    // Begins with a bitmap's "BM" signature, so the name and the first bytes look right and only
    // reading the rest can fail.
    folder.write("broken.bmp", "BM not really a picture");

    open(folder.file("broken.bmp"));

    ASSERT_EQ(prompts.errors.size(), 1u);
    EXPECT_NE(prompts.errors[0].find("broken.bmp"), std::string::npos) << prompts.errors[0];
    // The name shown must stay with the picture shown, or an import would take a different file
    // from the one named.
    EXPECT_TRUE(dialog->fname->text().endsWith("island.bmp"));
    EXPECT_EQ(dialog->mim->picture().size(), QSize(3, 2));
    EXPECT_TRUE(dialog->hasImportPicture());
    prompts.files.push_back(std::nullopt); // a cancelled file dialog changes nothing
    dialog->SpeedButton1Click();
    EXPECT_EQ(dialog->mim->picture().size(), QSize(3, 2));
}

} // namespace
} // namespace terravik
