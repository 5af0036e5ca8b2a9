// Shared pieces of the exchange tests: a Ui that records messages and small drawing builders.
#pragma once

#include "exchange/ExchangeState.h"
#include "model/Document.h"
#include "model/PathObject.h"
#include "platform/Ui.h"
#include "tests/support/RecordingUi.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace velmar::testing {

class ExchangeTest : public ::testing::Test {
protected:
    // Resets the exchange run before each test body, so that nothing kept there carries over from
    // the test before.
    ExchangeTest() { TheExchangeRun().Reset(); }
    RecordingUi ui; // installed while it lives
    Document document;
};

// The document takes over the new path; the returned pointer lets a test style it afterwards.
inline PathObject* AddPolyline(Document& document, std::initializer_list<Point> points) {
    auto* path = new PathObject;
    for (const Point& p : points) {
        if (path->CountNodes() == 0)
            path->MoveTo(p);
        else
            path->LineTo(p);
    }
    document.AddObject(path);
    return path;
}

inline std::vector<std::string> SplitLines(std::string_view text) {
    std::vector<std::string> lines;
    std::string line;
    std::stringstream stream{std::string(text)};
    while (std::getline(stream, line, '\n')) {
        // getline removes only the line feed, so the carriage return of a CR LF pair is still at
        // the end. A final line end adds no empty line.
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        lines.push_back(line);
    }
    return lines;
}

} // namespace velmar::testing
