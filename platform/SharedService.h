// SharedService: the process-wide instance of a platform service: the one set
// last, else a default made on first use. Setting null brings the default back.
#pragma once

#include <memory>
#include <utility>

namespace wf {

template <typename Service>
class SharedService {
public:
    template <typename MakeDefault>
    static Service& Get(MakeDefault makeDefault) {
        std::shared_ptr<Service>& service = Slot();
        if (!service) service = makeDefault();
        return *service;
    }
    // Replaces the instance and returns the previous one.
    static std::shared_ptr<Service> Set(std::shared_ptr<Service> service) {
        std::shared_ptr<Service> previous = std::move(Slot());
        Slot() = std::move(service);
        return previous;
    }

private:
    static std::shared_ptr<Service>& Slot() {
        static std::shared_ptr<Service> service;
        return service;
    }
};

}  // namespace wf
