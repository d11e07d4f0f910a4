#pragma once
#include <memory>
#include <string>
#include <vector>

#include "score_store.h"

struct redisContext;
struct redisReply;

// A reply from Redis, freed when it goes.
struct RedisReplyFree {
    void operator()(redisReply* r) const;
};
using RedisReply = std::unique_ptr<redisReply, RedisReplyFree>;

// The connection itself failed, as opposed to Redis refusing a command.
struct RedisLost : StoreError {
    using StoreError::StoreError;
};

// One connection to one Redis node (hiredis underneath). Commands go out as
// argument vectors, never spliced into text, and may be pipelined: append
// several, then read their replies in order.
class RedisConn {
public:
    RedisConn(const std::string& host, int port);  // throws RedisLost when it can't connect
    ~RedisConn();
    RedisConn(const RedisConn&) = delete;
    RedisConn& operator=(const RedisConn&) = delete;

    void append(const std::vector<std::string>& args);
    // The next reply, error replies included; throws RedisLost when the connection fails.
    RedisReply get();

private:
    [[noreturn]] void fail(const char* what) const;
    redisContext* c_ = nullptr;
};
