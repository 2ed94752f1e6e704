#pragma once

#include "gameplay/Pusher.h"

#include <records/Message.h>

#include <memory>
#include <vector>

namespace vesperholm {

// A line of Robert's: waits its typing time (1 s when replayed in the player's fast mode or in
// debug fast mode), then is stored.
class RobertPusher final : public Pusher {
public:
    // Nothing unless the message is Robert's.
    static std::shared_ptr<RobertPusher> make(const Message& message,
                                              const PipelineServices& services);

    // Stores the line, dated now (after the typing time).
    async::Future<Result<Done>> push() override;

    const Message& message() const { return message_; }

protected:
    // Waits the typing time, then pushes.
    void execute() override;
    std::string what() const override;

private:
    RobertPusher(Message message, PipelineServices services);
    Message message_;
};

// Any other line that is not an answer option: 1 s, stored, 1 s.
class SimpleTextPusher final : public Pusher {
public:
    static std::shared_ptr<SimpleTextPusher> make(const Message& message,
                                                  const PipelineServices& services);
    async::Future<Result<Done>> push() override;

    const Message& message() const { return message_; }

protected:
    void execute() override;
    std::string what() const override;

private:
    SimpleTextPusher(Message message, PipelineServices services);
    Message message_;
};

// Every plain answer option of a batch, stored together at once.
class AnswerPusher final : public Pusher {
public:
    // Nothing for an empty list.
    static std::shared_ptr<AnswerPusher> make(const std::vector<Message>& messages,
                                              const PipelineServices& services);
    async::Future<Result<Done>> push() override;

    const std::vector<Message>& messages() const { return messages_; }

protected:
    std::string what() const override;

private:
    AnswerPusher(std::vector<Message> messages, PipelineServices services);
    std::vector<Message> messages_;
};

// An option taken by itself when the player has not chosen in time. Never stored: it tells the
// gameplay state when it falls due, after the reading time of the batch's other options.
class AutoAnswerPusher final : public Pusher {
public:
    // Nothing unless the text's bracket items hold "auto".
    static std::shared_ptr<AutoAnswerPusher> make(const Message& message,
                                                  std::vector<Message> answersMessages,
                                                  const PipelineServices& services);
    async::Future<Result<Done>> push() override;

    const Message& message() const { return message_; }
    void setAnswersMessages(std::vector<Message> messages) {
        answersMessages_ = std::move(messages);
    }
    const std::vector<Message>& answersMessages() const { return answersMessages_; }

protected:
    std::string what() const override;

private:
    AutoAnswerPusher(Message message, std::vector<Message> answers, PipelineServices services);
    Message message_;
    std::vector<Message> answersMessages_;
};

} // namespace vesperholm
