// DestroyObject: destroys its own object `time` seconds after it starts.
#pragma once

#include "engine/Engine.h"
#include "engine/Fields.h"
#include "engine/GameObject.h"

class DestroyObject : public wf::Component {
public:
    float time = 1;
    static void Fields(wf::FieldList<DestroyObject>& f) { f.Add("time", &DestroyObject::time); }

protected:
    void Start() override { wf::Destroy(&Owner(), time); }
};
