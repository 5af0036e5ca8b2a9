// Stand-ins for the file choosers, the message boxes and the shell in widget tests.
#pragma once

#include "platform/FileDialogs.h"
#include "platform/Shell.h"
#include "platform/Ui.h"

#include <string>
#include <vector>

namespace velmar::gui {

// Answers every chooser with the given path (empty: cancelled) and keeps the requests.
class FakeFileDialogs : public platform::FileDialogs {
public:
    std::string answer;
    std::vector<platform::FileDialogRequest> requests;
    bool AskOpenFileName(const platform::FileDialogRequest& request, std::string& path) override {
        requests.push_back(request);
        path = answer;
        return !answer.empty();
    }
    bool AskSaveFileName(const platform::FileDialogRequest& request, std::string& path) override {
        return AskOpenFileName(request, path);
    }
};

// Answers the message boxes with the given buttons in turn (the last one from then on) and
// keeps the texts.
class AnsweringUi : public platform::Ui {
public:
    explicit AnsweringUi(std::vector<int> buttons) : buttons_(std::move(buttons)) {}
    explicit AnsweringUi(int button) : buttons_{button} {}
    std::vector<std::string> texts;
    int Message(const std::string& text, u32) override {
        texts.push_back(text);
        const std::size_t i = texts.size() - 1;
        return buttons_[i < buttons_.size() ? i : buttons_.size() - 1];
    }

private:
    std::vector<int> buttons_;
};

class RecordingShell : public platform::Shell {
public:
    std::vector<std::string> opened;
    bool OpenUrl(const std::string& url) override {
        opened.push_back(url);
        return true;
    }
};

} // namespace velmar::gui
