#!/usr/bin/env python3
"""Reference values for conical_flow_test.cpp, computed independently of the
program in 30-digit arithmetic (mpmath, Debian python3-mpmath): speeds over
the limiting speed V max rather than a*, the Taylor-Maccoll equation in
Anderson's form integrated by mpmath's own arbitrary-precision Taylor-series
solver (odefun) in the distance from the shock's ray, the cone's surface as
the root of V theta on that solution, the shock angle of a cone as the root
of theta c(beta) by the secant method in (beta - mu)^(1/4), the largest cone by golden sections,
the states from the normal-shock and isentropic relations written with Mach
numbers. Prints the tables kCones and kMaxCones as C++ initialisers. Angles
are printed in degrees."""
from mpmath import mp, mpf, sin, cos, tan, asin, atan, sqrt, findroot, degrees, radians, odefun, cot

# 30 digits: far beyond the 1e-12 the tests ask, and within minutes
# (odefun's cost grows steeply with the precision).
mp.dps = 30


def speed_of_mach(m, g):
    """V / V max."""
    return 1 / sqrt(1 + 2 / ((g - 1) * m * m))


def mach_of_speed(v, g):
    return sqrt(2 / (g - 1) * v * v / (1 - v * v))


def behind_shock(m, beta, g):
    """Normal-shock relations on M1 sin(beta): deflection, M2, p2/p1, rho2/rho1."""
    mn1 = m * sin(beta)
    p = 1 + 2 * g / (g + 1) * (mn1**2 - 1)
    rho = (g + 1) * mn1**2 / ((g - 1) * mn1**2 + 2)
    mn2 = sqrt((1 + (g - 1) / 2 * mn1**2) / (g * mn1**2 - (g - 1) / 2))
    delta = atan(2 * cot(beta) * (mn1**2 - 1) / (m * m * (g + cos(2 * beta)) + 2))
    m2 = mn2 / sin(beta - delta)
    return delta, m2, p, rho


def surface(m, beta, g):
    """(theta c, V c / V max) carried by the shock of angle beta."""
    delta, m2, _, _ = behind_shock(m, beta, g)
    v2 = speed_of_mach(m2, g)
    vr0, vt0 = v2 * cos(beta - delta), -v2 * sin(beta - delta)
    k = (g - 1) / 2

    def rhs(t, y):
        # Anderson's (10.15): k (1 - Vr^2 - Vt^2)(2 Vr + Vt cot th + Vt') = Vt (Vr Vt + Vt Vt'),
        # in t = beta - theta, so that d/dt = -d/dtheta.
        th = beta - t
        vr, vt = y
        a2 = k * (1 - vr * vr - vt * vt)
        dvt = (vt * vt * vr - a2 * (2 * vr + vt * cot(th))) / (a2 - vt * vt)
        return [-vt, -dvt]

    sol = odefun(rhs, 0, [vr0, vt0])
    # V theta grows to 0 at the surface; its root bracketed by a scan.
    step = (beta - 0) / 64
    t = step
    while sol(t)[1] < 0:
        t += step
    tc = findroot(lambda s: sol(s)[1], (t - step, t), solver='anderson', tol=mpf(10)**-27)
    return beta - tc, sol(tc)[0]


def cone(m, theta_c_deg, g):
    theta_c = radians(mpf(theta_c_deg))
    mu = asin(1 / m)
    f = lambda b: surface(m, b, g)[0] - theta_c
    # theta c grows like (beta - mu)^(1/4) from the Mach cone, so the root
    # is sought in u = (beta - mu)^(1/4), where the curve is smooth; the
    # start is the hypersonic similarity law, a few per cent off.
    s = sin(theta_c)
    guess = asin(s * sqrt((g + 1) / 2 + 1 / (m * s)**2))
    u0 = (guess - mu)**(mpf(1) / 4)
    u = findroot(lambda x: f(mu + x**4), (u0, u0 * mpf(0.9)), solver='secant', tol=mpf(10)**-26)
    beta = mu + u**4
    delta, m2, p2, rho2 = behind_shock(m, beta, g)
    tc, vc = surface(m, beta, g)
    mc = mach_of_speed(vc, g)
    iso = (1 + (g - 1) / 2 * m2**2) / (1 + (g - 1) / 2 * mc**2)
    pc = p2 * iso**(g / (g - 1))
    rhoc = rho2 * iso**(1 / (g - 1))
    tcr = (1 + (g - 1) / 2 * m * m) / (1 + (g - 1) / 2 * mc * mc)
    cp = (pc - 1) / (g * m * m / 2)
    return beta, delta, m2, p2, mc, pc, tcr, rhoc, cp


def max_cone(m, g):
    """Golden sections on theta c(beta) between mu and 90 degrees."""
    lo, hi = asin(1 / m), radians(89.9)
    r = (sqrt(5) - 1) / 2
    a, b = hi - r * (hi - lo), lo + r * (hi - lo)
    fa, fb = surface(m, a, g)[0], surface(m, b, g)[0]
    # beta to 1e-13: theta c, flat at its top, to about 1e-26
    while hi - lo > mpf(10)**-13:
        if fa > fb:
            hi, b, fb = b, a, fa
            a = hi - r * (hi - lo)
            fa = surface(m, a, g)[0]
        else:
            lo, a, fa = a, b, fb
            b = lo + r * (hi - lo)
            fb = surface(m, b, g)[0]
    return (fa, a) if fa > fb else (fb, b)


def num(x):
    return mp.nstr(x, 25) + "L"


CONES = [  # (M1, theta c degrees, gamma)
    (2, "15", 1.4),       # Anderson P10.1
    (3, "30", 1.4),
    (1.5, "5", 1.4),
    (1.5, "10", 1.4),
    (2, "0.5", 1.4),      # close to the Mach cone
    (2, "2", 1.4),
    (2, "40", 1.4),       # close to the largest cone
    (5, "20", 1.4),
    (20, "10", 1.4),
    (1000, "25", 1.4),    # hypersonic
    (3, "10", 1.0001),    # gamma near 1
    (3, "10", 1.67),
    (4, "12", 10),        # large gamma
]


def cone_row(m, th, g):
    r = cone(mpf(m), th, mpf(g))
    return "    {%r, %sL, %r, {%s, %s, %s, %s}, {%s, %s, %s, %s, %s}}," % (
        m, th, g, num(degrees(r[0])), num(degrees(r[1])), num(r[2]), num(r[3]), num(r[4]), num(r[5]), num(r[6]),
        num(r[7]), num(r[8]))


MAXES = [(2, 1.4), (1.2, 1.4), (5, 1.4), (3, 1.2)]


def max_row(m, g):
    tc, b = max_cone(mpf(m), mpf(g))
    return "    {%r, %r, %s, %s}," % (m, g, num(degrees(tc)), num(degrees(b)))


if __name__ == "__main__":
    print("// kCones: M1, theta c (degrees), gamma; beta, delta (degrees), M2, p2/p1; Mc, pc/p1, Tc/T1,")
    print("// rhoc/rho1, Cp")
    for case in CONES:
        print(cone_row(*case))
    print()
    print("// kMaxCones: M1, gamma; theta c max, beta there (degrees)")
    for case in MAXES:
        print(max_row(*case))
