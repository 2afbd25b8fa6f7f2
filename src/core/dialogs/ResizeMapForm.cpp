/*
 * Works out a map resize from typed text, shows what it would do and carries it out. The text
 * fields are the form's state: an anchor rewrites the offset texts, and typed offsets look up the
 * matching anchor. The summary, the picture and the final acceptance each parse the fields again
 * through resize and then run checkMapResize, so they judge the same values by the same rules. The
 * old map's size is fixed when the form is made, and anchors are measured against it.
 */
#include "core/dialogs/ResizeMapForm.h"

#include "core/actions/MapSizeActions.h"
#include "core/common/InterfaceText.h"
#include "core/dialogs/NewScenarioForm.h"
#include "core/text/WholeNumber.h"

#include <algorithm>

namespace terravik {

namespace {

// A question names this many cities and armies at most; the rest are counted.
constexpr std::size_t NamedAtMost = 12;

// Place 0 is the near edge, 1 the middle and 2 the far edge. Growing from 10 to 15 gives a middle
// offset of 2, with 2 new cells before the old map and 3 after it; shrinking from 15 to 10 gives
// -2, which cuts 2 cells before and 3 after.
int placeOnAxis(int place, int before, int after) {
    // Division truncates towards zero: the odd cell goes to the far side both ways.
    return place == 0 ? 0 : place == 1 ? (after - before) / 2 : after - before;
}

// The plural rule of the interface's language, which its catalogue names as gettext's
// catalogues name theirs: the Russian of the sources has a form for 1, 21, 31 …, one for 2–4,
// 22–24 … and one for the rest; English a form for 1 alone and one for the rest.
bool singularForOneAlone() {
    //: The plural rule of the language: "plural-rule:ru" for Russian's three forms,
    //: "plural-rule:en" for a singular for 1 alone and a plural for every other count.
    return INTERFACE_TEXT("core", "plural-rule:ru") == "plural-rule:en";
}

// "1 город", "3 города", "5 городов"; "1 city", "21 cities".
std::string counted(std::size_t count, const std::string& one, const std::string& few,
                    const std::string& many) {
    if (singularForOneAlone())
        return std::to_string(count) + " " + (count == 1 ? one : many);
    // The last two digits are tested first because 11 to 14 take the third form whatever their
    // last digit: 12 and 111 use `many`, while 21 uses `one` and 22 uses `few`.
    const std::size_t lastTwo = count % 100, last = count % 10;
    const std::string& word = lastTwo >= 11 && lastTwo <= 14 ? many
                              : last == 1                    ? one
                              : last >= 2 && last <= 4       ? few
                                                             : many;
    return std::to_string(count) + " " + word;
}

Result<int> wholeNumberOf(const std::string& text) {
    auto number = parseWholeNumber(text);
    if (!number)
        return number.error();
    return int(*number);
}

// A size the anchors can be placed in; the rest the resize refuses.
bool sizeInRange(int width, int height) {
    return width >= 1 && height >= 1 && width <= GridColumns && height <= GridRows;
}

// Moves each channel halfway to white, rounding the step down: 0 becomes 127, 100 becomes 177 and
// 255 stays 255.
Rgb paler(Rgb colour) {
    auto half = [colour](int shift) {
        const int channel = int(colour >> shift & 0xFF);
        return std::uint8_t(channel + (255 - channel) / 2);
    };
    return rgb(half(16), half(8), half(0));
}

} // namespace

// The remainder gives the column of the anchor and the quotient its row: anchor 5 is column 2, row
// 1, so the right edge at middle height.
MapOffset anchorOffset(int anchor, PreviewSize before, PreviewSize after) {
    return {placeOnAxis(anchor % 3, before.width, after.width),
            placeOnAxis(anchor / 3, before.height, after.height)};
}

std::string dropQuestion(const RecordsOutside& outside) {
    std::string what;
    if (!outside.cities.empty())
        what = counted(outside.cities.size(), INTERFACE_TEXT("core", "город"),
                       INTERFACE_TEXT("core", "города"), INTERFACE_TEXT("core", "городов"));
    if (!outside.armies.empty())
        what += (what.empty() ? "" : INTERFACE_TEXT("core", " и ")) +
                counted(outside.armies.size(), INTERFACE_TEXT("core", "войско"),
                        INTERFACE_TEXT("core", "войска"), INTERFACE_TEXT("core", "войск"));
    std::string question = INTERFACE_TEXT("core", "Вне новой карты окажутся ") + what +
                           INTERFACE_TEXT("core", ", они будут удалены:\n");
    // Counts every record, also those past the limit, so that the rest can be told at the end.
    // Cities take the places first: with 10 cities and 5 armies, all the cities and 2 armies are
    // named, `named` ends at 15 and 3 are left over.
    std::size_t named = 0;
    for (const RecordOutside& city : outside.cities)
        if (named++ < NamedAtMost)
            question += cityText(city) + "\n";
    for (const RecordOutside& army : outside.armies)
        if (named++ < NamedAtMost)
            question += armyText(army) + "\n";
    if (named > NamedAtMost)
        question += INTERFACE_TEXT("core", "… и ещё ") + std::to_string(named - NamedAtMost) + "\n";
    return question + INTERFACE_TEXT("core", "Изменить размер карты?");
}

ResizeMapForm::ResizeMapForm(const ScenarioState& scn)
    : widthText(std::to_string(scn.MapW)), heightText(std::to_string(scn.MapH)),
      m_before(scn.mapSize()) {}

void ResizeMapForm::chooseAnchor(int chosen) {
    anchor = chosen;
    sizeTyped();
}

void ResizeMapForm::sizeTyped() {
    auto width = wholeNumberOf(widthText);
    auto height = wholeNumberOf(heightText);
    // Half-typed or out-of-range sizes leave the offsets as they were, and so do offsets typed by
    // hand, which have no anchor to follow.
    if (!anchor || !width || !height || !sizeInRange(*width, *height))
        return;
    const MapOffset offset = anchorOffset(*anchor, m_before, {*width, *height});
    offsetXText = std::to_string(offset.x);
    offsetYText = std::to_string(offset.y);
}

void ResizeMapForm::offsetsTyped() {
    // Cleared before anything is parsed, so every early return leaves no anchor down.
    anchor.reset();
    auto wanted = resize();
    if (!wanted || !sizeInRange(wanted->width, wanted->height))
        return;
    const MapOffset typed{wanted->offsetX, wanted->offsetY};
    // Several anchors can share an offset, and the lowest number wins: when the size is unchanged
    // all nine give (0, 0), so anchor 0 is chosen.
    for (int place = 0; place < AnchorCount; ++place)
        if (anchorOffset(place, m_before, {wanted->width, wanted->height}) == typed) {
            anchor = place;
            return;
        }
}

Result<MapResize> ResizeMapForm::resize() const {
    MapResize wanted;
    // Each pair holds pointers, so the loop writes straight into `wanted`. The first field that
    // fails to parse, in this order, supplies the error.
    for (auto [text, value] : {std::pair{&widthText, &wanted.width},
                               {&heightText, &wanted.height},
                               {&offsetXText, &wanted.offsetX},
                               {&offsetYText, &wanted.offsetY}}) {
        auto number = wholeNumberOf(*text);
        if (!number)
            return number.error();
        *value = *number;
    }
    // An item number outside the list is pulled to its nearest end, so -1 picks the first filler.
    const std::size_t item = std::size_t(std::clamp(filling, 0, int(FillerCodes.size()) - 1));
    wanted.fill = FillerCodes[item];
    return wanted;
}

std::string ResizeMapForm::outsideText(const ScenarioDocument& document) const {
    auto wanted = resize();
    if (!wanted)
        return wanted.message();
    if (Status possible = checkMapResize(document, *wanted); !possible)
        return possible.message();
    const RecordsOutside outside = recordsOutside(document, *wanted);
    if (outside.empty())
        return INTERFACE_TEXT("core", "Все города и войска остаются на карте");
    return INTERFACE_TEXT("core", "Вне новой карты окажутся: городов ") +
           std::to_string(outside.cities.size()) + INTERFACE_TEXT("core", ", войск ") +
           std::to_string(outside.armies.size());
}

RgbPicture ResizeMapForm::resultPicture(const ScenarioDocument& document, PreviewSize box) const {
    auto wanted = resize();
    if (!wanted || !checkMapResize(document, *wanted) || box.width < 1 || box.height < 1)
        return {};
    const MapResize& r = *wanted;
    // The largest whole picture of the map's proportions within the box.
    const double scale = std::min(double(box.width) / r.width, double(box.height) / r.height);
    // Rounding could bring the short side of a long, narrow map to 0, so at least one pixel is
    // kept.
    const int width = std::clamp(int(r.width * scale + 0.5), 1, box.width);
    const int height = std::clamp(int(r.height * scale + 0.5), 1, box.height);
    RgbPicture picture(width, height);
    const Rgb newCell = paler(colourOfCode(r.fill));
    const PreviewSize before = document.Scn.mapSize();
    for (int py = 0; py < height; ++py) {
        // Scales the pixel row to a new map row, then steps back by the offset to the old one,
        // counted from 1. With 60 pixel rows for 100 map rows and an offset of 10, row 30 gives 1
        // + 50 - 10 = 41, and row 0 gives -9, which lies on new ground.
        const int oldY = 1 + py * r.height / height - r.offsetY;
        for (int px = 0; px < width; ++px) {
            const int oldX = 1 + px * r.width / width - r.offsetX;
            const bool old =
                oldX >= 1 && oldY >= 1 && oldX <= before.width && oldY <= before.height;
            // The old map is read only for cells inside it; the rest take the filler's colour.
            picture.setPixel(px, py, old ? document.Map.CellColour(oldX, oldY) : newCell);
        }
    }
    return picture;
}

bool ResizeMapForm::accept(EditActions& actions, UserPrompts& prompts) const {
    auto wanted = resize();
    if (!wanted) {
        prompts.showError(wanted.message());
        return false;
    }
    const ScenarioDocument& document = actions.session().document();
    if (Status possible = checkMapResize(document, *wanted); !possible) {
        prompts.showError(possible.message());
        return false;
    }
    const RecordsOutside outside = recordsOutside(document, *wanted);
    if (!outside.empty()) {
        if (prompts.confirm(dropQuestion(outside)) != Answer::Yes)
            return false;
        // Set only after a Yes; when nothing falls outside, no question is asked and the flag
        // keeps its default.
        wanted->dropOutside = true;
    }
    if (auto resized = resizeMap(actions, *wanted); !resized) {
        prompts.showError(resized.message());
        return false;
    }
    return true;
}

} // namespace terravik
