#pragma once
// The position test page: a "+" meant to sit 100 mm from the top and the left
// edge of the paper, shifted by the corrections, and two fixed lines telling
// the user how to correct it. Draws only; the caller ends the document.

class PrinterObject;

// vertical, horizontal: the corrections in millimetres.
void DrawPositionTestPage(PrinterObject& printer, float vertical, float horizontal);
