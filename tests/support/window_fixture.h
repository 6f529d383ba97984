// A main window as the window tests open it: a home folder of its own (test::TestHome), a
// session started there in English, a port map without real ports, and the window. A test
// that includes this names the templates' folder in TORVIK_BIN_DIR.
#pragma once

#include <QString>
#include <memory>

#include "app/startup.h"
#include "link/serial/port_map.h"
#include "support/test_home.h"
#include "ui/main_window.h"

namespace torvik::test {

struct WindowFixture {
    // `languageFiles`: a folder whose language files replace the home's small ones (the
    // shipped files, for menus and lists with their real texts); empty keeps the small ones.
    explicit WindowFixture(const QString& languageFiles = {}) {
        if (!languageFiles.isEmpty()) home.useLanguageFilesFrom(languageFiles);
        session = RunStartup({home.std(), "en_US.UTF-8", std::nullopt});
        ports = std::make_unique<PortMap>(ProfileFile{});
        window = std::make_unique<MainWindow>(*session, *ports);
    }

    // A new window in `language`, with the language file the home holds for it now.
    void reopenIn(Language language) {
        window.reset();
        session->language = language;
        session->texts = LanguageTexts::Load(session->home.languageFile(language), language);
        window = std::make_unique<MainWindow>(*session, *ports);
    }

    // Declared in the order they are made; the window goes first.
    TestHome home;
    std::unique_ptr<AppSession> session;
    std::unique_ptr<PortMap> ports;
    std::unique_ptr<MainWindow> window;
};

}  // namespace torvik::test
