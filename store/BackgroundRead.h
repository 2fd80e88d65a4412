#pragma once

#include "store/Connection.h"

#include <chrono>
#include <functional>
#include <future>
#include <memory>
#include <string>
#include <utility>

namespace store {

// Reads a dictionary file on a thread of its own, through a connection of its own that only
// reads, while the program goes on. The connection is opened at once, so a file that cannot be
// opened fails here and not later. Dropping an unfinished read stops it soon and waits for it.
template <typename Result> class BackgroundRead {
public:
    BackgroundRead(const std::string& path, std::function<Result(Connection&)> work)
        : connection_(Connection::openReadOnly(path))
        , result_(std::async(std::launch::async,
                             [connection = connection_.get(), work = std::move(work)] {
                                 return work(*connection);
                             })) {}

    ~BackgroundRead() {
        if (result_.valid()) {
            connection_->interrupt();
            result_.wait();
        }
    }
    BackgroundRead(const BackgroundRead&) = delete;
    BackgroundRead& operator=(const BackgroundRead&) = delete;

    // Whether the result can be taken without waiting.
    bool finished() const {
        return !result_.valid() ||
               result_.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
    }
    bool taken() const noexcept { return !result_.valid(); }
    // Waits for the work to end; gives its result or throws what it threw. Only once.
    Result take() { return result_.get(); }

private:
    std::unique_ptr<Connection> connection_;
    std::future<Result> result_;
};

} // namespace store
