// Reading pictures in tests: into a fresh drawing, and walking its leaves.
#pragma once

#include "import/PictureImport.h"
#include "model/Document.h"
#include "model/Group.h"
#include "model/Layer.h"
#include "model/PathObject.h"
#include "text/TextObject.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace velmar::testing {

// Keeps the drawing beside the result of reading into it. The objects handed out by the accessors
// belong to drawing, so they may be used only while this struct lives.
struct ReadDrawing {
    Document drawing;
    PictureRead read;

    ReadDrawing(PictureFormat format, const std::string& bytes, ImportLimits limits = {}) {
        // A refused picture raises no failure here; the outcome stays in read, so a test can
        // expect a refusal as well as a success.
        read = ReadPicture(format, bytes, drawing, limits);
    }
    // The leaves in document order.
    std::vector<GraphicObject*> Leaves() {
        std::vector<GraphicObject*> out;
        // A std::function because the lambda calls itself. Containers are entered but not listed,
        // so an empty group adds nothing.
        std::function<void(Group&)> walk = [&](Group& group) {
            for (GraphicObject* child : group.Children()) {
                if (IsContainerKind(child->Kind()))
                    walk(static_cast<Group&>(*child));
                else
                    out.push_back(child);
            }
        };
        walk(drawing);
        return out;
    }
    PathObject& Path(std::size_t i) {
        auto leaves = Leaves();
        // EXPECT_LT notes the failure and goes on; at() then throws for an index past the end,
        // which ends the test instead of reading outside the vector.
        EXPECT_LT(i, leaves.size());
        EXPECT_EQ(leaves.at(i)->Kind(), ObjectKind::Path);
        return static_cast<PathObject&>(*leaves.at(i));
    }
    TextObject& Text(std::size_t i) {
        auto leaves = Leaves();
        EXPECT_LT(i, leaves.size());
        EXPECT_EQ(leaves.at(i)->Kind(), ObjectKind::Text);
        return static_cast<TextObject&>(*leaves.at(i));
    }
};

// An SVG document around body, 100 by 100 user units of 1 px each.
inline std::string Svg(const std::string& body,
                       const std::string& attributes = "width=\"100\" height=\"100\"") {
    // The prefixes are declared here so that body can use xlink:href and inkscape:label directly.
    return "<svg xmlns=\"http://www.w3.org/2000/svg\" xmlns:xlink=\"http://www.w3.org/1999/xlink\" "
           "xmlns:inkscape=\"http://www.inkscape.org/namespaces/inkscape\" " +
           attributes + ">" + body + "</svg>";
}

} // namespace velmar::testing
