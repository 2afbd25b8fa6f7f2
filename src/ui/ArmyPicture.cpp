#include "ui/ArmyPicture.h"

#include "core/scenario/UnitTypes.h"

namespace terravik {

void drawArmyPicture(CanvasWidget& unim, const ImageLists& lists, int unitType, int owner) {
    QImage& canvas = unim.canvas();
    canvas.fill(unim.palette().color(QPalette::Button));
    // The unit list goes on with the two backgrounds: a type from a file past the fifteen
    // must not show one of them as its unit.
    if (unitType >= 0 && unitType < UnitTypeCount)
        lists.UnitImage.draw(canvas, unitType, 0, 0);
    lists.fl.draw(canvas, owner, 0, 0);
    unim.update();
}

} // namespace terravik
