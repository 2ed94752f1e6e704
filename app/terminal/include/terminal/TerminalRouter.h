#pragma once

#include <chat/ChatViewProtocols.h>

#include "terminal/Output.h"

#include <memory>

namespace vesperholm {
class EndingsService;
class StringTables;
} // namespace vesperholm

namespace vesperholm::terminal {

// The screens the chat opens (the gallery's news of a new ending, a hint), as lines.
class TerminalRouter final : public ChatRouter,
                             public std::enable_shared_from_this<TerminalRouter> {
public:
    TerminalRouter(std::shared_ptr<EndingsService> endings,
                   std::shared_ptr<const StringTables> strings, Output out);

    void openEndingsGallery(const End& newEnd) override;
    void showHint(std::shared_ptr<FileTextPhotoViewModel> file) override;

private:
    std::shared_ptr<EndingsService> endings_;
    std::shared_ptr<const StringTables> strings_;
    Output out_;
};

} // namespace vesperholm::terminal
