// Small drawings for the editing tests, and status hooks that record what they are given.
#pragma once

#include "model/Document.h"
#include "model/Group.h"
#include "model/Layer.h"
#include "model/PathObject.h"
#include "platform/StatusHooks.h"

#include <gtest/gtest.h>

#include <string>

namespace velmar::testing {

class RecordingHooks : public platform::StatusHooks {
public:
    void SetStatusText(const char* text) override {
        status = text ? text : "";
        ++statusCalls;
    }
    void RefreshPropertiesPanel(Document&) override { ++panelCalls; }

    std::string status;
    int statusCalls = 0;
    int panelCalls = 0;
};

// A closed rectangle path from (x1, y1) to (x2, y2).
inline PathObject* MakeRect(double x1, double y1, double x2, double y2) {
    auto* path = new PathObject;
    path->MoveTo(x1, y1);
    path->LineTo(x2, y1);
    path->LineTo(x2, y2);
    path->LineTo(x1, y2);
    path->ClosePath();
    return path;
}

// An open polyline through the points.
inline PathObject* MakePolyline(std::initializer_list<Point> points) {
    auto* path = new PathObject;
    bool first = true;
    for (Point p : points) {
        if (first)
            path->MoveTo(p);
        else
            path->LineTo(p);
        first = false;
    }
    return path;
}

// Appends obj to container (a layer or group of document) without selecting it.
template <typename T> T* Put(Document& document, Group& container, T* obj) {
    container.Insert(obj, &document, false, 0, -1, 0);
    return obj;
}

class EditingTest : public ::testing::Test {
protected:
    void SetUp() override { platform::SetStatusHooks(&hooks); }
    void TearDown() override { platform::SetStatusHooks(nullptr); }

    Layer& FirstLayer() { return *document.CurrentLayer(); }
    PathObject* AddRect(double x1, double y1, double x2, double y2) {
        return Put(document, FirstLayer(), MakeRect(x1, y1, x2, y2));
    }
    // A group in the first layer holding the given objects.
    Group* AddGroup(std::initializer_list<GraphicObject*> members) {
        auto* group = Put(document, FirstLayer(), new Group);
        for (GraphicObject* member : members)
            Put(document, *group, member);
        return group;
    }

    Document document;
    RecordingHooks hooks;
};

} // namespace velmar::testing
