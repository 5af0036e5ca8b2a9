// The real main window with the Qt services, started like the editor, for each test.
#pragma once

#include "app/Application.h"
#include "model/Document.h"
#include "model/PathObject.h"
#include "qt/QtMainWindow.h"

#include <QImage>
#include <QPoint>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace velmar::gui {

class WindowTest : public testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    Document& Doc() { return TheDocument(); }
    platform::QtMainWindow& Window() { return *window_; }
    platform::QtCanvas& Canvas() { return window_->CanvasWidget(); }
    // Runs a menu command the way the menu does.
    void Command(int id);
    // The canvas as painted now.
    QImage CanvasPicture();
    // The text of a status bar field.
    std::string StatusField(int id);
    // Pixel of a document point.
    QPoint PixelOf(double x, double y);

    // A closed rectangle path with the default style, added to the document (and selected).
    PathObject* AddRectangle(double left, double bottom, double right, double top);

    // Adds an object to the selection as a Shift-click would.
    void AddToSelectionForTest(GraphicObject* object);

    // Mouse input on the canvas at a pixel.
    void Press(QPoint at, Qt::KeyboardModifiers modifiers = {});
    void MoveTo(QPoint at, Qt::KeyboardModifiers modifiers = {});
    void Release(QPoint at, Qt::KeyboardModifiers modifiers = {});
    void Click(QPoint at, Qt::KeyboardModifiers modifiers = {});

private:
    std::unique_ptr<platform::QtMainWindow> window_;
};

} // namespace velmar::gui
