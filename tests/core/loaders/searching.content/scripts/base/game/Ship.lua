return "base ship"
