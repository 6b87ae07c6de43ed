#pragma once

#include <array>
#include <atomic>
#include <memory>

namespace qxservice {

/// A table by type id that any number of threads may search and add to without a lock. Entries never move and are
/// never freed, so they can still be used while static objects are being destroyed.
template <class Value>
class IdTable {
public:
    Value* find(int id) const noexcept { return findFrom(buckets_[bucketOf(id)].load(std::memory_order_acquire), id); }

    /// The entry of `id`, made from `arguments` if there is none yet.
    template <class... Arguments>
    Value& emplace(int id, const Arguments&... arguments) {
        std::atomic<Node*>& bucket = buckets_[bucketOf(id)];
        std::unique_ptr<Node> node(new Node{id, bucket.load(std::memory_order_acquire), {arguments...}});
        do {
            if (Value* const present = findFrom(node->next, id)) return *present;
        } while (!bucket.compare_exchange_weak(node->next, node.get(), std::memory_order_acq_rel));
        return node.release()->value;
    }

private:
    struct Node {
        int id;
        Node* next;
        Value value;
    };

    static constexpr unsigned kBuckets = 2048;

    static unsigned bucketOf(int id) { return static_cast<unsigned>(id) % kBuckets; }

    static Value* findFrom(Node* node, int id) {
        while (node && node->id != id) node = node->next;
        return node ? &node->value : nullptr;
    }

    std::array<std::atomic<Node*>, kBuckets> buckets_{};
};

}  // namespace qxservice
