#include "calibration/PositionTestPage.h"

#include "calibration/PositionTestTexts.h"
#include "platform/PrinterObject.h"

namespace T = PositionTestTexts;

void DrawPositionTestPage(PrinterObject& printer, float vertical, float horizontal)
{
    printer.ScaleMode = 6;
    printer.FontSize = 10;
    printer.FontName = QStringLiteral("ＭＳ 明朝");

    // Single precision, like the corrections themselves; the mark's cell
    // starts 2 mm higher so that its centre lands near 100 mm.
    const float y = (vertical + 100.0f) - 2.0f;
    const float x = horizontal + 100.0f;
    printer.CurrentY = y;
    printer.CurrentX = x;
    printer.Print(T::Mark);

    printer.CurrentX = 50;
    printer.CurrentY = 120;
    printer.Print(T::Instruction1);
    printer.CurrentX = 50;
    printer.CurrentY = 130;
    printer.Print(T::Instruction2);
}
