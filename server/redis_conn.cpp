#include "redis_conn.h"

#include <hiredis/hiredis.h>

void RedisReplyFree::operator()(redisReply* r) const { freeReplyObject(r); }

RedisConn::RedisConn(const std::string& host, int port) {
    // Cluster nodes sit on one network: a node that takes longer than this is as good as gone. A
    // command may take longer: WAIT blocks for its own time-out, well under this.
    timeval connect_tv{1, 0}, command_tv{2, 0};
    c_ = redisConnectWithTimeout(host.c_str(), port, connect_tv);
    if (!c_ || c_->err) {
        // No destructor runs for a constructor that throws.
        std::string why = c_ ? c_->errstr : "out of memory";
        if (c_) redisFree(c_);
        c_ = nullptr;
        throw RedisLost("redis connect: " + why);
    }
    redisSetTimeout(c_, command_tv);
}

RedisConn::~RedisConn() {
    if (c_) redisFree(c_);
}

void RedisConn::fail(const char* what) const {
    throw RedisLost(std::string("redis ") + what + ": " + (c_ && c_->errstr[0] ? c_->errstr : "out of memory"));
}

void RedisConn::append(const std::vector<std::string>& args) {
    std::vector<const char*> argv;
    std::vector<size_t> lens;
    for (const auto& a : args) {
        argv.push_back(a.data());
        lens.push_back(a.size());
    }
    if (redisAppendCommandArgv(c_, static_cast<int>(args.size()), argv.data(), lens.data()) != REDIS_OK)
        fail("send");
}

RedisReply RedisConn::get() {
    void* r = nullptr;
    if (redisGetReply(c_, &r) != REDIS_OK || !r) fail("read");
    return RedisReply(static_cast<redisReply*>(r));
}
