return "patched ship"
