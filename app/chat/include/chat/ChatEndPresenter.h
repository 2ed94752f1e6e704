#pragma once

#include "chat/ChatCellViewModels.h"
#include "chat/ChatServices.h"

#include <records/Artifact.h>
#include <records/End.h>
#include <records/Noda.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace vesperholm {

class ChatPresenter;
class ChatRouter;
class ChatViewControllerInput;

// The chat after the story: the end entries (the rewind explanation, back to the last point,
// restart, a hint), the gallery and the rating prompt for a new ending, and the rewinds and
// restarts the player starts from the chat. Works on its chat presenter's entries. Main thread
// only.
class ChatEndPresenter : public std::enable_shared_from_this<ChatEndPresenter> {
public:
    using Entries = std::vector<std::shared_ptr<ChatCellViewModel>>;

    ChatEndPresenter(ChatServices services, std::weak_ptr<ChatPresenter> chat,
                     std::weak_ptr<ChatViewControllerInput> view,
                     std::shared_ptr<ChatRouter> router);

    // The ending of an artefact named "theend…", if it is one.
    static std::optional<std::string> endingId(const Artifact& artefact);
    // The story had ended before this start: its end entries show again.
    void showEndAtStart(const std::string& endId, const std::vector<Artifact>& artefacts);
    // The story has just ended.
    void endOfStory(const std::string& endId, const std::vector<Artifact>& artefacts);
    // Takes the story back to a line (the player tapped one of their own lines).
    void rewind(const Noda& target);
    // The text of the end entry with this id, in the language in force.
    std::string endEntryText(const std::string& id) const;

private:
    // The interface text under the key, in the language in force.
    std::string text(const char* key) const;
    Entries endEntries(const std::string& endId, const std::vector<Artifact>& artefacts);
    void appendEntries(const Entries& entries);
    // The gallery opens for an ending reached for the first time.
    void galleryCheck(const End& end, bool firstTime);
    void changeLastEvents(const Artifact& point);
    void restart();
    void flashAndRestart();
    // What a confirmed question takes away.
    enum class Loss { everything, sinceThePoint };
    void showRestartAlert(Loss loss, std::function<void()> action);
    void showHint(const std::string& endId);

    const ChatServices services_;
    const std::weak_ptr<ChatPresenter> chat_;
    const std::weak_ptr<ChatViewControllerInput> view_;
    const std::shared_ptr<ChatRouter> router_;
};

} // namespace vesperholm
