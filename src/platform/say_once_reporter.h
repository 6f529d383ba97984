// A Reporter that passes every message on to another once: a value that several checks refuse
// (a receive frequency outside the band, checked again as the transmit frequency and the
// offset it makes) is said once.
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "platform/reporter.h"

namespace torvik {

class SayOnceReporter final : public Reporter {
  public:
    explicit SayOnceReporter(Reporter& to) : to_(to) {}
    Language language() const override { return to_.language(); }
    std::string langText(int key) const override { return to_.langText(key); }
    void show(Severity severity, std::string_view text, std::string_view title) override {
        if (std::find(said_.begin(), said_.end(), text) != said_.end()) return;
        said_.emplace_back(text);
        to_.show(severity, text, title);
    }
    Answer ask(Severity severity, std::string_view text, Buttons buttons,
               std::string_view title) override {
        return to_.ask(severity, text, buttons, title);
    }

  private:
    Reporter& to_;
    std::vector<std::string> said_;
};

}  // namespace torvik
