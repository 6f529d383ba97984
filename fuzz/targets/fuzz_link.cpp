// The link's frame receiver: a read, write or information read against a radio whose every
// answer the input may replace. The first input byte sets the session up: the command (bits
// 0-1), factory mode (bit 2), a radio password "1234" (bit 3) and whether the person at the
// controls then types it right (bit 4). For each frame the engine sends, the next input byte
// chooses what comes back: the true answer, the echo followed by bytes from the input, bytes
// from the input alone, silence, a serial error, or the true answer with the person stopping
// the connection. Once the input is used up the radio answers truly, so every session runs
// to its end; retry questions get Retry a few times.
// Reads and writes move only the last block of their range: every block is taken by the
// same code, so the blocks skipped would only cost time, and each input reaches the end of
// a connection (its last acknowledgement, the adoption of what was read). A write sends the
// blank codeplug's image, encoded once, and a read leaves the codeplug's records undecoded:
// encoding and decoding are the image target's work, the same for every input here.
#include <algorithm>
#include <optional>
#include <utility>

#include "fuzz_targets.h"
#include "link/link_engine.h"
#include "platform/silent_reporter.h"
#include "support/link/fake_serial_port.h"
#include "support/link/fake_timer.h"
#include "support/link/scripted_radio.h"

namespace torvik::fuzz {
namespace {

using test::Bytes;
using test::Frame;

class InputCursor {
  public:
    InputCursor(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
    bool empty() const { return at_ >= size_; }
    std::uint8_t next() { return empty() ? 0 : data_[at_++]; }
    // Up to `n` more input bytes, appended to `out`.
    void appendTo(Bytes& out, std::size_t n) {
        n = std::min(n, size_ - at_);
        out.insert(out.end(), data_ + at_, data_ + at_ + n);
        at_ += n;
    }

  private:
    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t at_ = 0;
};

// The person at the controls, who answers the engine's questions and keeps nothing else:
// the tests' recording host would spend more on its records than the engine on a session.
class AnsweringHost final : public LinkHost {
  public:
    LinkAnswers* answers = nullptr;       // where the open question's answer goes
    bool retryAsked = false;              // else the open question is the password
    std::optional<std::string> password;  // typed at the first password question

    void offerSaveBeforeRead() override {}
    void openProgress(std::string_view) override {}
    void setProgressCaption(std::string_view) override {}
    void setProgressValue(int) override {}
    void closeProgress() override {}
    void askRetry(std::string_view, LinkAnswers& to) override {
        retryAsked = true;
        answers = &to;
    }
    void askPassword(std::string_view, LinkAnswers& to) override {
        retryAsked = false;
        answers = &to;
    }
    void withdrawQuestion() override { answers = nullptr; }
    std::vector<PortId> searchCandidates() override { return {}; }
    void savePortSettings(const PortSettings&) override {}
    void featuresChanged(const FeatureFlags&) override {}
    void readCompleted() override {}
    void infoReadCompleted() override {}
    void sessionFinished(LinkMode, SessionEnd) override {}
};

// More than a whole read or write with every frame repeated a few times.
constexpr int kStepLimit = 20000;
constexpr int kRetries = 3;
constexpr std::int32_t kFirstBlockAddress = 0x3FF0;

const EncodedImage& BlankImage() {
    static const EncodedImage image = [] {
        SilentReporter reporter;
        return *EncodeImage(BlankCodeplug(), reporter);
    }();
    return image;
}

}  // namespace

int FuzzLink(const std::uint8_t* data, std::size_t size) {
    InputCursor input(data, size);
    const std::uint8_t setup = input.next();

    test::FakeSerialPort port;
    port.keepSent = false;
    test::FakeTimer timer;
    test::ScriptedRadio radio(port);
    radio.keepHistory = false;
    AnsweringHost host;
    SilentReporter reporter(Answer::Ok);
    const EncodedImage& image = BlankImage();  // before the codeplug: it encodes one
    Codeplug& codeplug = BlankCodeplug();
    FeatureFlags features;
    TestData testData{};
    PortSettings settings{PortId::Number(1), 0, 1};
    const bool factoryMode = (setup & 0x04) != 0;
    if (setup & 0x08) {
        radio.setPassword("1234");
        host.password = setup & 0x10 ? "1234" : "9";
    }
    bool stopAsked = false;
    LinkContext context{codeplug, features, testData, factoryMode,        settings, port,
                        timer,    reporter, host,     kFirstBlockAddress, &image};
    context.decodeReadImage = false;
    LinkEngine engine(context);

    port.onWrite = [&](Frame frame) {
        if (input.empty()) {
            radio.hear(frame);
            return;
        }
        switch (input.next() % 6) {
            case 0:
                radio.hear(frame);
                break;
            case 1: {
                Bytes reply(frame.begin(), frame.end());
                input.appendTo(reply, input.next());
                port.arrive(std::move(reply));
                break;
            }
            case 2: {
                Bytes reply;
                input.appendTo(reply, input.next());
                port.arrive(std::move(reply));
                break;
            }
            case 3:
                break;  // silence
            case 4:
                port.reportError();
                break;
            default:
                radio.hear(frame);
                stopAsked = true;
                break;
        }
    };

    bool started = false;
    switch (setup & 0x03) {
        case 1:
            started = engine.beginWrite();
            break;
        case 2:
            started = engine.beginInfoRead();
            break;
        default:
            started = engine.beginRead();
            break;
    }
    if (!started) return 0;

    int retries = 0;
    for (int step = 0; step < kStepLimit && !engine.isIdle(); ++step) {
        if (port.deliverNext()) {
            if (stopAsked) {
                stopAsked = false;
                engine.cancel();
            }
            continue;
        }
        if (timer.expire()) continue;
        LinkAnswers* to = host.answers;
        if (!to) break;  // nothing more can happen
        host.answers = nullptr;
        if (host.retryAsked) {
            to->answerRetry(retries++ < kRetries);
        } else {
            to->answerPassword(std::exchange(host.password, std::nullopt));
        }
    }
    if (!engine.isIdle()) engine.cancel();
    return 0;
}

}  // namespace torvik::fuzz
