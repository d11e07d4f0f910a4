#pragma once
#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// Nodes of a std::set or std::map of strings, made ahead of time, so that adding a key
// later (a goal done or a badge won mid-round) allocates nothing while spares are left.
template <class Tree>
class NodeSpares {
public:
    using Node = typename Tree::node_type;

    // Keeps n spare nodes with keys of room characters.
    void fill(std::size_t n, std::size_t room) {
        spare_.reserve(n);
        Tree made;
        while (spare_.size() < n) {
            std::string key;
            key.reserve(room);
            if constexpr (requires { typename Tree::mapped_type; }) made.emplace(std::move(key), typename Tree::mapped_type{});
            else made.insert(std::move(key));
            spare_.push_back(made.extract(made.begin()));
        }
    }

    // Adds key (with its mapped value, for a map) unless the tree has it already; true if it did.
    template <class... Mapped>
    bool insert(Tree& tree, std::string_view key, Mapped&&... mapped) {
        if (spare_.empty()) return tree.emplace(std::string(key), std::forward<Mapped>(mapped)...).second;
        Node n = std::move(spare_.back());
        spare_.pop_back();
        if constexpr (requires { typename Tree::mapped_type; }) {
            n.key().assign(key);
            n.mapped() = typename Tree::mapped_type(std::forward<Mapped>(mapped)...);
        } else {
            n.value().assign(key);
        }
        auto done = tree.insert(std::move(n));
        if (!done.inserted) spare_.push_back(std::move(done.node));
        return done.inserted;
    }

private:
    std::vector<Node> spare_;
};
